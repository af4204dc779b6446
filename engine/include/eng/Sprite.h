#pragma once
#include <string>

#include "eng/Node.h"
#include "eng/RefPtr.h"
#include "eng/SpriteFrame.h"
#include "eng/Texture2D.h"
#include "eng/TexturedQuad.h"

namespace eng {

// A picture from a file, an atlas frame or a texture. It remembers the name of the picture or frame
// it shows. A picture or frame that does not exist gives null and logs "missing picture: NAME" once
// per name.
class Sprite : public Node {
public:
    static Sprite* create();  // shows nothing until given a picture
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    // The whole texture; the picture name becomes the texture's.
    virtual void setTexture(Texture2D* texture);
    bool setTexture(const std::string& file);  // false (and logged) when the file is missing
    Texture2D* getTexture() const { return texture_.get(); }
    // A part of the texture in its pixels (origin top left); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& name);  // false (and logged) when the frame is missing
    // A frame of what is shown now.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    std::string getPictureName() const override { return pictureName_; }

    // Where the picture sits in the node's space (trim offset and flips applied).
    TexturedQuad quad() const;
    void draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
              const Color3B& color) override;

    // Logs "missing picture: NAME" the first time a name is reported.
    static void reportMissingPicture(const std::string& name);

protected:
    Sprite() = default;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 trimOffset_;  // frame offset, y up, from the centre of the untrimmed picture
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::string pictureName_;
};

}  // namespace eng
