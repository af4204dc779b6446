/*
 * Scrolls a twenty-row button column by finger over the real pictures and saves a screenshot of
 * the result. SetUp fixes the screen density and loads the sprite frames before addList builds the
 * view, its menu and the rows. The test then drags, lets the glide run out, and checks the offset,
 * the presses and the pictures drawn.
 */
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "dressup/DressMenuItemSprite.h"
#include "eng/Device.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "ui/BoMenu.h"
#include "ui/BoScrollview.h"

namespace {

constexpr int kRows = 20;
constexpr float kViewWidth = 178, kViewHeight = 818;
// 136 × 20 = 2720 points, although rows are placed 120 apart; the last centre is at 2720 − 60 −
// 2280 = 380.
constexpr float kContentHeight = 136 * kRows;

// A long item column at the right of the window, laid out as the item list lays out its buttons,
// over the real content pack.
class BoScrollviewSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::Device::setDPI(160);
        eng::Device::setPixelsPerPoint(1);
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        scene = runBackdropScene();
    }

    void TearDown() override {
        // The density is set through static calls and outlives the fixture, so it is put back for
        // later tests.
        eng::Device::setPixelsPerPoint(0);
        eng::Device::setDPI(eng::Device::DEFAULT_DPI);
        SceneFixture::TearDown();
    }

    BoScrollview* addList(std::vector<int>& presses) {
        BoScrollview* view = BoScrollview::create({kViewWidth, kViewHeight});
        view->setContentSize({kViewWidth, kContentHeight});
        // With the anchor counted, the position is the view's centre: (528, 610), covering x 439 …
        // 617 and y 201 … 1019.
        view->setIgnoreAnchorPointForPosition(false);
        view->setAnchorPoint({0.5f, 0.5f});
        view->setPosition(640 - 112, 1136 - 526);
        view->setDirection(eng::ScrollView::Direction::VERTICAL);
        view->setContentOffset({0, kViewHeight - kContentHeight});
        BoMenu* menu = BoMenu::create();
        menu->setPosition(0, 0);
        view->getContainer()->addChild(menu);
        for (int i = 0; i < kRows; ++i) {
            // The callback holds presses by reference, so the caller's vector must outlive any
            // touch on the row; i is copied.
            auto* item = DressMenuItemSprite::itemFromNormalSprite(
                eng::Sprite::createWithSpriteFrameName("button_choose before.png"), nullptr, nullptr,
                [&presses, i](eng::Ref*) { presses.push_back(i); }, kClassShoe);
            item->setAnchorPoint({0.5f, 0.5f});
            item->setPosition(89, kContentHeight - 60 - 120 * i);
            if (i % 5 == 2) {
                item->setDressed(true);
                item->addArraw();
            }
            menu->addChild(item, i);
        }
        scene->addChild(view);
        harness->step();
        return view;
    }

    eng::Scene* scene = nullptr;
};

TEST_F(BoScrollviewSceneTest, LongListScrolledByAFingerShowsItsMiddle) {
    std::vector<int> presses;
    BoScrollview* view = addList(presses);
    const float top = view->getContentOffset().y;
    const eng::Vec2 start{528, 400};
    harness->press(start);
    // Thirty moves of 20 points end at y 1000, still inside the view.
    for (int i = 1; i <= 30; ++i) harness->move(start + eng::Vec2(0, 20.0f * i));
    harness->release(start + eng::Vec2(0, 600));
    harness->advance(3);
    // 600 points of finger less the 10 of the threshold give 590, and the glide adds more. Offset
    // 0 is the far end, which the list must not stay beyond.
    EXPECT_GT(view->getContentOffset().y, top + 590);
    EXPECT_LE(view->getContentOffset().y, 0);
    EXPECT_TRUE(presses.empty());
    EXPECT_FALSE(harness->findPicture("button_choose.png").empty());
    EXPECT_FALSE(harness->logged("missing picture"));
    saveScreenshot("list-scrolled");
}

}  // namespace
