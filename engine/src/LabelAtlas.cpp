#include "eng/LabelAtlas.h"

#include "eng/Sprite.h"
#include "eng/TextureCache.h"
#include "eng/TexturedQuad.h"

namespace eng {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startChar) {
    auto* label = new LabelAtlas();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                                int startChar) {
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) {
        Sprite::reportMissingPicture(charMapFile);
        return false;
    }
    if (itemWidth <= 0 || itemHeight <= 0) return false;
    texture_ = texture;
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    text_ = text;
    updateContentSize();
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateContentSize();
}

void LabelAtlas::updateContentSize() {
    setContentSize(Size(static_cast<float>(itemWidth_ * text_.size()), static_cast<float>(itemHeight_)));
}

void LabelAtlas::draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
                      const Color3B& color) {
    if (!texture_) return;
    const int columns = texture_->getPixelsWide() / itemWidth_;
    const int glyphs = columns * (texture_->getPixelsHigh() / itemHeight_);
    const float tw = static_cast<float>(texture_->getPixelsWide());
    const float th = static_cast<float>(texture_->getPixelsHigh());
    const float w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
    for (size_t i = 0; i < text_.size(); ++i) {
        // The cast keeps bytes above 127 positive. With startChar_ 48, the character '3' (51) is
        // cell 3.
        int glyph = static_cast<unsigned char>(text_[i]) - startChar_;
        // Also guards the division below: a picture narrower than one cell has 0 columns, hence 0
        // glyphs, and everything is skipped. A skipped byte still leaves a gap, as x follows i.
        if (glyph < 0 || glyph >= glyphs) continue;
        const float u0 = (glyph % columns) * w / tw, u1 = u0 + w / tw;
        // Cells count from the top row, so the quad's lower corners take v1. In a 200x60 picture
        // with 20x30 cells, cell 13 is column 3, row 1: u 0.3 to 0.4, v 0.5 to 1.
        const float v0 = (glyph / columns) * h / th, v1 = v0 + h / th;
        const float x = w * static_cast<float>(i);
        TexturedQuad q{{{x, 0}, {x + w, 0}, {x, h}, {x + w, h}}, {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}}};
        q.draw(device, nodeToPixels, texture_.get(), {color.r, color.g, color.b, opacity});
    }
}

}  // namespace eng
