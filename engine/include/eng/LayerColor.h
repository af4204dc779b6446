#pragma once
#include "eng/Layer.h"

namespace eng {

// A layer that fills its content rectangle with one colour; the alpha of the colour is its opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    bool init() override;

    void draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
              const Color3B& color) override;

protected:
    LayerColor() = default;
};

}  // namespace eng
