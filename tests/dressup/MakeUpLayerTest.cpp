#include <gtest/gtest.h>

#include <vector>

#include "MakeUpFixture.h"
#include "core/BoPoint.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "home/MainLayer.h"

namespace {

// Ordered by button tag, with tag t at index t - 1, and also by height on the screen. The list
// values in the category test follow the same order.
constexpr const char* kCaptions[] = {"button_brow.png", "button_eyeshadow.png", "button_eye.png",
                                     "button_lip.png",  "button_face.png",      "button_tattoo.png"};

}  // namespace

class MakeUpLayerTest : public MakeUpFixture {
protected:
    // The scene and its children are checked first, since front() on an empty list is undefined.
    // Gives false when no scene is running.
    bool hubIsRunning() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() &&
               dynamic_cast<MainLayer*>(scene->getChildren().front()) != nullptr;
    }

    // The first eye of the list the heroine may buy, shown on the first page.
    int buyableEye() const {
        const BoPlayerModel& p = player->boPlayermodel;
        const Table& rows = makeUp->getItemList()->getRows();
        for (size_t i = 0; i < rows.size() && i < 6; ++i) {
            const std::string number = BoPoint::getFromMap(rows[i], "number");
            // Owned eyes are skipped, as tapping one would not offer a purchase. The limits are
            // inclusive: at level 10 an eye of level 10 still qualifies, and so does one that
            // costs exactly the gold she has. The result 0 means that none was found, so callers
            // must check it before use.
            if (BoPoint::containWithVector(number, p.ownedEye)) continue;
            if (BoPoint::toInt(BoPoint::getFromMap(rows[i], "level")) > p.level) continue;
            if (BoPoint::toInt(BoPoint::getFromMap(rows[i], "price")) > p.gold) continue;
            return BoPoint::toInt(number);
        }
        return 0;
    }

    // Taps the item by its picture name, such as eyeicon_3.png for eye 3, and waits for the
    // purchase dialog to open. The eye list must already be open.
    void offerEye(int number) {
        harness->tap(eng::Harness::centreOf(itemButton("eyeicon_" + std::to_string(number) + ".png")));
        harness->advance(0.5);
    }
};

TEST_F(MakeUpLayerTest, BuildsTheFaceAndTheCategoryPanel) {
    enterMakeUp();
    EXPECT_EQ(MakeUpLayer::GetInstance(), makeUp);
    EXPECT_EQ(makeUp->getListDepth(), 1);
    ASSERT_NE(makeUp->getModel(), nullptr);
    EXPECT_EQ(makeUp->getModel()->getPosition(), eng::Vec2(320, 568));
    EXPECT_EQ(makeUp->getCategoryPanel()->getPosition(), eng::Vec2(640, 1136 - 506));
    EXPECT_NE(makeUp->getHud(), nullptr);
    EXPECT_TRUE(shows("button_back_s.png"));
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("TMakeUp_default.plist"));
    std::vector<eng::Node*> captions;
    for (const char* caption : kCaptions) {
        auto found = harness->findPicture(caption);
        ASSERT_EQ(found.size(), 1u) << caption;
        captions.push_back(found.front());
    }
    // Larger y is higher on the screen, so the values must fall from one caption to the next.
    for (size_t i = 1; i < captions.size(); ++i)
        EXPECT_GT(eng::Harness::centreOf(captions[i - 1]).y, eng::Harness::centreOf(captions[i]).y);
}

TEST_F(MakeUpLayerTest, EachCategoryOpensItsListWithoutASound) {
    enterMakeUp();
    const int lists[] = {kClassBrow, kClassShadow, kClassEye, kClassLip, kClassFace, kClassColored};
    for (int tag = 1; tag <= MakeUpLayer::kCategoryCount; ++tag) {
        harness->audio().clearCalls();
        finalyScrollviewLayer* list = openMakeUpCategory(kCaptions[tag - 1]);
        ASSERT_NE(list, nullptr) << tag;
        EXPECT_EQ(list->getListValue(), lists[tag - 1]);
        EXPECT_FALSE(list->getRows().empty()) << tag;
        EXPECT_EQ(list->getPosition(), eng::Vec2(0, 0));
        EXPECT_EQ(makeUp->getListDepth(), 2);
        EXPECT_FALSE(makeUp->getCategoryMenu()->isEnabled());
        EXPECT_EQ(makeUp->getCategoryPanel()->getPosition(), eng::Vec2(1.35f * 640, 1136 - 506));
        EXPECT_TRUE(harness->audio().effectsPlayed().empty());
        makeUp->functionBack(nullptr);
        harness->advance(0.4);
        EXPECT_EQ(makeUp->getItemList(), nullptr);
        EXPECT_EQ(makeUp->getListDepth(), 1);
        EXPECT_TRUE(makeUp->getCategoryMenu()->isEnabled());
        EXPECT_EQ(makeUp->getCategoryPanel()->getPosition(), eng::Vec2(640, 1136 - 506));
    }
}

TEST_F(MakeUpLayerTest, TheListDressesTheFaceOfTheMakeupScene) {
    enterMakeUp();
    finalyScrollviewLayer* list = openMakeUpCategory("button_lip.png");
    // With false as the last argument lip 3 is shown on the face while the outfit keeps lip 1. The
    // same call with true also writes 3 to the outfit and to the saved profile.
    list->tryDressCloth(kClassLip, 0, 3, false);
    EXPECT_EQ(makeUp->getModel()->getSlotNumber(kClassLip), 3);
    EXPECT_TRUE(shows("lip_3s.png"));
    EXPECT_EQ(player->boPlayermodel.outfit.at("plip"), "1");
    list->tryDressCloth(kClassLip, 0, 3, true);
    EXPECT_EQ(player->boPlayermodel.outfit.at("plip"), "3");
    EXPECT_EQ(savedProfile().outfit.at("plip"), "3");
}

TEST_F(MakeUpLayerTest, BuyingAnEyeKeepsItOnTheFaceAndInTheProfile) {
    enterMakeUp();
    // Raised before the eye is picked, so that more rows pass the level limit of buyableEye.
    player->boPlayermodel.level = 10;
    openMakeUpCategory("button_eye.png");
    const int eye = buyableEye();
    ASSERT_NE(eye, 0);
    offerEye(eye);
    ASSERT_TRUE(shows("close_pop_bg.png"));
    EXPECT_EQ(makeUp->getModel()->getSlotNumber(kClassEye), eye);  // tried on
    // The offer itself changes nothing in the outfit: the eye is on the face, but eye 1 is still
    // the worn one until the purchase is confirmed.
    EXPECT_EQ(player->boPlayermodel.outfit.at("peye"), "1");
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    // The purchase dialog and the notice after it use the same confirm picture. Without the wait
    // the next tap could hit the first dialog again.
    harness->advance(0.5);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));  // the notice of success
    harness->advance(0.5);
    // Closing the list is part of the check: the face must keep the bought eye instead of falling
    // back to eye 1.
    makeUp->functionBack(nullptr);
    harness->advance(0.4);
    EXPECT_EQ(makeUp->getModel()->getSlotNumber(kClassEye), eye);
    EXPECT_TRUE(shows("eye_" + std::to_string(eye) + "s.png"));
    EXPECT_EQ(player->boPlayermodel.outfit.at("peye"), std::to_string(eye));
    EXPECT_EQ(savedProfile().outfit.at("peye"), std::to_string(eye));
}

TEST_F(MakeUpLayerTest, ACancelledPurchaseShowsTheWornEyeAgain) {
    enterMakeUp();
    player->boPlayermodel.level = 10;
    openMakeUpCategory("button_eye.png");
    const int eye = buyableEye();
    ASSERT_NE(eye, 0);
    offerEye(eye);
    ASSERT_TRUE(harness->tapPicture("button_cancel.png"));
    harness->advance(0.5);
    // Cancelling undoes the try-on by showing the worn eye 1 again, and the gold stays at the
    // 20000 she started with.
    EXPECT_EQ(makeUp->getModel()->getSlotNumber(kClassEye), 1);
    EXPECT_TRUE(shows("eye_1s.png"));
    EXPECT_EQ(player->boPlayermodel.gold, 20000);
}

TEST_F(MakeUpLayerTest, ATapOnTheFaceClosesTheOpenList) {
    enterMakeUp();
    openMakeUpCategory("button_brow.png");
    // The same tap has two meanings. With a list open it closes the list and the scene stays; with
    // none open, as in the next test, it leaves for the hub.
    harness->tap(eng::Harness::centreOf(makeUp->getModel()));
    harness->advance(0.4);
    EXPECT_EQ(makeUp->getItemList(), nullptr);
    EXPECT_EQ(makeUp->getListDepth(), 1);
    EXPECT_FALSE(hubIsRunning());
}

TEST_F(MakeUpLayerTest, ATapOnTheFaceReturnsToTheHubAndDropsTheAtlas) {
    enterMakeUp();
    harness->tap(eng::Harness::centreOf(makeUp->getModel()));
    // Two frames are enough here, whereas the wardrobe tests wait up to half a second for the hub.
    harness->step(2);
    EXPECT_TRUE(hubIsRunning());
    EXPECT_EQ(MakeUpLayer::GetInstance(), nullptr);
    EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("TMakeUp_default.plist"));
}

TEST_F(MakeUpLayerTest, TheBackButtonReturnsToTheHub) {
    enterMakeUp();
    // Zeroed once the scene is up, so the final count covers just the hub built by this tap.
    manager->hubVisitCount = 0;
    // The button takes the tap from the scene's touch listener: one hub is built.
    ASSERT_TRUE(harness->tapPicture("button_back_s.png"));
    harness->step(2);
    EXPECT_TRUE(hubIsRunning());
    EXPECT_EQ(manager->hubVisitCount, 1);
    EXPECT_TRUE(harness->audio().effectsPlayed().empty());
}

TEST_F(MakeUpLayerTest, TheHubsMakeupButtonOpensTheScene) {
    eng::Scene* hub = MainLayer::createScene();
    harness->runScene(hub);
    // Gives the hub time to finish entering before its makeup handler is called directly.
    harness->advance(1.0);
    ASSERT_NE(MainLayer::GetInstance(), nullptr);
    MainLayer::GetInstance()->functionMakeUp(nullptr);
    harness->step(2);
    ASSERT_NE(MakeUpLayer::GetInstance(), nullptr);
    EXPECT_TRUE(effectPlayed(1));
}

TEST_F(MakeUpLayerTest, ScreenshotWithTheLipsOpen) {
    // Produces a picture of the open lip list for viewing and makes no comparison of its own.
    enterMakeUp();
    openMakeUpCategory("button_lip.png");
    makeUpScreenshot("lips-open");
}
