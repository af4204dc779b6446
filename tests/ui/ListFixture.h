#pragma once
#include <string>
#include <vector>

#include "../ScratchFixture.h"
#include "eng/Device.h"
#include "eng/Layer.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/Texture2D.h"
#include "testing/Harness.h"
#include "ui/BoMenu.h"
#include "ui/BoScrollview.h"
#include "ui/CCMenuItemSpriteScale.h"

// A scene on the harness at 160 dots per inch and one pixel per point, so the scroll view's start
// threshold is 7 points.
class ListFixture : public ScratchFixture {
protected:
    void SetUp() override {
        ScratchFixture::SetUp();
        eng::Device::setDPI(160);
        eng::Device::setPixelsPerPoint(1);
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        harness.runScene(scene);
        harness.advance(0.6);  // past the first scene's fade, which ignores touches
    }

    void TearDown() override {
        eng::Device::setPixelsPerPoint(0);
        eng::Device::setDPI(eng::Device::DEFAULT_DPI);
        ScratchFixture::TearDown();
    }

    static eng::Sprite* block(float width, float height, const std::string& name = "block.png") {
        eng::PixelImage image;
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 180);
        eng::Texture2D* texture = eng::Texture2D::create(image, name);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
        return sprite;
    }

    // A scale-on-press button that counts its presses in `presses`, at its index.
    CCMenuItemSpriteScale* button(std::vector<int>& presses, int index, float width = 160, float height = 100) {
        auto* item =
            CCMenuItemSpriteScale::itemFromNormalSprite(block(width, height), block(width, height), nullptr,
                                                        [&presses, index](eng::Ref*) { presses.push_back(index); });
        return item;
    }

    // Several frames from one point to another, as a finger moves.
    void slide(eng::Vec2 from, eng::Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) harness.move(from + (to - from) * (static_cast<float>(i) / steps));
    }

    eng::Harness harness;
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
};
