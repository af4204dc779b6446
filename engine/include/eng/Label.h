#pragma once
#include <string>

#include "eng/Node.h"
#include "eng/RefPtr.h"
#include "eng/TextLayout.h"
#include "eng/Texture2D.h"

namespace eng {

// Text in a system font: white ink tinted by the node's colour (white by default). With a wrap box
// the content size is the box; without, the size of the text. Setters only note the change: the
// lines are laid out once, when the label goes on stage or its size or overflow is first asked
// for, and drawn into a picture when the label is first drawn.
class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return style_.fontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return style_.fontSize; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return style_.dimensions; }
    void setHorizontalAlignment(TextHAlignment align);
    TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
    void setVerticalAlignment(TextVAlignment align);
    TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
    // The text needs more room than its wrap box: a line runs past its edge, or a line's letters
    // reach below its foot.
    bool overflowsBox() const;

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
              const Color3B& color) override;

protected:
    Label() = default;
    void settleContentSize() const override;

private:
    void restyle();
    void layOut();
    bool overflows(const TextExtent& laidOut) const;

    std::string text_;
    TextStyle style_;
    bool laidOut_ = true;  // an empty label has nothing to lay out
    bool overflows_ = false;
    TextLayout::Placement placement_;
    bool painted_ = true;
    RefPtr<Texture2D> texture_;
};

}  // namespace eng
