#pragma once
#include <string>

#include "eng/Node.h"
#include "eng/RefPtr.h"
#include "eng/Texture2D.h"

namespace eng {

// Text drawn from a character map: glyphs of itemWidth × itemHeight laid out left to right, row after
// row, in the picture; character c is glyph c − startChar. Characters without a glyph leave a gap.
class LabelAtlas : public Node {
public:
    // Null (and "missing picture: NAME" logged once) when the character map does not exist.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startChar);
    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                        int startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return charMapFile_; }

    void draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
              const Color3B& color) override;

protected:
    LabelAtlas() = default;

private:
    void updateContentSize();

    std::string text_;
    std::string charMapFile_;
    RefPtr<Texture2D> texture_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
};

}  // namespace eng
