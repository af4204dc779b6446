#include "eng/Label.h"

#include "eng/FontRenderer.h"
#include "eng/Log.h"
#include "eng/TexturedQuad.h"

namespace eng {

Label* Label::create() {
    auto* label = new Label();
    label->init();
    label->autorelease();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    label->style_ = {font, fontSize, dimensions, hAlign, vAlign};
    label->text_ = text;
    label->restyle();
    return label;
}

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    restyle();
}

void Label::setSystemFontName(const std::string& font) {
    if (font == style_.fontName) return;
    style_.fontName = font;
    restyle();
}

void Label::setSystemFontSize(float size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    restyle();
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == style_.dimensions) return;
    style_.dimensions = Size(width, height);
    restyle();
}

void Label::setHorizontalAlignment(TextHAlignment align) {
    if (align == style_.hAlign) return;
    style_.hAlign = align;
    restyle();
}

void Label::setVerticalAlignment(TextVAlignment align) {
    if (align == style_.vAlign) return;
    style_.vAlign = align;
    restyle();
}

bool Label::overflowsBox() const {
    settleContentSize();
    return overflows_;
}

// A size set by hand holds until the text or its style changes again.
void Label::setContentSize(const Size& size) {
    settleContentSize();
    Node::setContentSize(size);
}

void Label::onEnter() {
    Node::onEnter();
    // On stage its size is about to be needed: the font opens with the scene, not in a frame; at
    // launch, once the font system has started.
    if (!FontRenderer::isStarting()) settleContentSize();
}

void Label::settleContentSize() const {
    // Laying out fills what the label keeps of its text; what it shows stays the same.
    if (!laidOut_) const_cast<Label*>(this)->layOut();
}

void Label::restyle() {
    laidOut_ = painted_ = false;
    texture_ = nullptr;
}

bool Label::overflows(const TextExtent& laidOut) const {
    if (style_.dimensions.width <= 0 || text_.empty()) return false;
    if (laidOut.size.width > style_.dimensions.width) return true;
    if (style_.dimensions.height <= 0 || laidOut.lines.empty()) return false;
    // Every line stands in the box down to its baseline; only the last line's descenders may be cut.
    const float standing =
        static_cast<float>(laidOut.lineHeight) * static_cast<float>(laidOut.lines.size() - 1) + laidOut.ascent;
    return standing > style_.dimensions.height;
}

void Label::layOut() {
    laidOut_ = true;
    const TextExtent laidOut = FontRenderer::measure(text_, style_);
    overflows_ = overflows(laidOut);
    if (overflows_)
        log("text overflows its %.0fx%.0f box: %s", style_.dimensions.width, style_.dimensions.height, text_.c_str());
    placement_ = laidOut.lines.empty() ? TextLayout::Placement() : TextLayout::place(laidOut, style_);
    Size size(placement_.width, placement_.height);
    if (style_.dimensions.width > 0) size = style_.dimensions;
    if (style_.dimensions.width > 0 && style_.dimensions.height <= 0) size.height = placement_.height;
    Node::setContentSize(size);
}

void Label::draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity, const Color3B& color) {
    // The first frame of a launch does not wait for the fonts: the text comes in the next one
    // drawn after they have started, under the fade from black.
    if (!painted_ && FontRenderer::isStarting()) return;
    settleContentSize();
    if (!painted_) {
        painted_ = true;
        PixelImage image = FontRenderer::render(placement_, style_);
        if (image.width > 0) texture_ = Texture2D::create(std::move(image));
    }
    if (!texture_) return;
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    // The picture fills the box from its top edge.
    const float y = contentSize_.height - h;
    TexturedQuad q{{{0, y}, {w, y}, {0, y + h}, {w, y + h}}, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    q.draw(device, nodeToPixels, texture_.get(), {color.r, color.g, color.b, opacity});
}

}  // namespace eng
