#include "eng/LayerColor.h"

#include "eng/Director.h"
#include "eng/RenderDevice.h"

namespace eng {

LayerColor* LayerColor::create() { return create(Color4B{0, 0, 0, 0}); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LayerColor::init() { return initWithColor(Color4B{0, 0, 0, 0}); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would be LayerColor::init(), which leads back
    // here without end. It also sets the window size, so the requested size has to be set
    // afterwards.
    if (!Layer::init()) return false;
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
                      const Color3B& color) {
    if (opacity == 0) return;
    Color4B c{color.r, color.g, color.b, opacity};
    float w = contentSize_.width, h = contentSize_.height;
    Vec2 p[4] = {nodeToPixels.apply({0, 0}), nodeToPixels.apply({w, 0}), nodeToPixels.apply({w, h}),
                 nodeToPixels.apply({0, h})};
    Vertex quad[6] = {{p[0].x, p[0].y, 0, 0, c}, {p[1].x, p[1].y, 0, 0, c}, {p[2].x, p[2].y, 0, 0, c},
                      {p[0].x, p[0].y, 0, 0, c}, {p[2].x, p[2].y, 0, 0, c}, {p[3].x, p[3].y, 0, 0, c}};
    device.drawTriangles(0, quad, 6);
}

}  // namespace eng
