#pragma once
#include "eng/Node.h"
#include "eng/PercentageTarget.h"
#include "eng/RefPtr.h"
#include "eng/Sprite.h"

namespace eng {

// Shows part of a sprite as a bar. The visible part grows from `midpoint` (a fraction of the sprite)
// along the axes picked by `barChangeRate`: an axis with rate 1 shows `percentage` of the sprite,
// with rate 0 all of it. Midpoint (0, 0.5) and rate (1, 0) fill from the left.
class ProgressTimer : public Node, public PercentageTarget {
public:
    enum class Type { BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(const Vec2& midpoint) { midpoint_ = midpoint; }
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Clamped to 0 … 100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);

    std::string getPictureName() const override;
    void draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
              const Color3B& color) override;

protected:
    ProgressTimer() = default;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::BAR;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    float percentage_ = 0;
};

}  // namespace eng
