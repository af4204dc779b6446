#include <gtest/gtest.h>

#include <type_traits>

#include "WardrobeFixture.h"
#include "core/BoPoint.h"
#include "core/ELayer.h"
#include "eng/ImageIO.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/MenuItemSprite.h"
#include "eng/Sprite.h"
#include "home/MainLayer.h"
#include "ui/CCMenuItemSpriteScale.h"
#include "ui/DisabledLook.h"
#include "ui/GoldAndEnergy.h"
#include "ui/MaskLayer.h"
#include "ui/playerModelSprite.h"

static_assert(std::is_base_of_v<ELayer, ChestLayer>, "story events report their end to the wardrobe");

namespace {

constexpr const char* kCaptions[] = {"button_under.png",    "button_cloth.png", "button_trouser.png",
                                     "button_ornament.png", "button_suit.png",  "button_sock.png",
                                     "button_shoe.png",     "button_hair.png"};

// Gives null when the tag is missing or the child is not a menu item. Callers that use the result
// without a check rely on tags 1 to kCategoryCount being present.
eng::MenuItem* categoryButton(ChestLayer* wardrobe, int tag) {
    return dynamic_cast<eng::MenuItem*>(wardrobe->getCategoryMenu()->getChildByTag(tag));
}

}  // namespace

using ChestLayerTest = WardrobeFixture;

TEST_F(ChestLayerTest, BuildsTheSceneAndClearsTheNewClothesBadge) {
    // Raised before entering, since building the scene is what has to clear it.
    manager->newClothesBadge = true;
    enterWardrobe();
    EXPECT_FALSE(manager->newClothesBadge);
    EXPECT_EQ(ChestLayer::GetInstance(), wardrobe);
    EXPECT_EQ(wardrobe->getListDepth(), 1);
    EXPECT_EQ(wardrobe->getItemList(), nullptr);
    EXPECT_EQ(wardrobe->getModel()->getPosition(), BoPoint::spIOS1(216, 450));
    EXPECT_EQ(wardrobe->getCategoryPanel()->getPosition(), eng::Vec2(640, 1136 - 506));
    EXPECT_EQ(wardrobe->getLeftMenu()->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(wardrobe->getBackButton()->getPosition(), eng::Vec2(80, BoPoint::addHeight() + 64));
    ASSERT_NE(wardrobe->getPhotoButton(), nullptr);
    EXPECT_EQ(wardrobe->getPhotoButton()->getPosition(), eng::Vec2(80, BoPoint::addHeight() + 160));
    EXPECT_TRUE(shows("main_btn_photo.png"));
    EXPECT_NE(wardrobe->getHud(), nullptr);
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Tchest_default.plist"));
    // The captions top to bottom, every button working after the guide.
    std::vector<eng::Node*> captions;
    for (const char* caption : kCaptions) {
        auto found = harness->findPicture(caption);
        // Must stop the test on failure, because front() on an empty result is undefined. Exactly
        // one match also rules out a caption drawn twice.
        ASSERT_EQ(found.size(), 1u) << caption;
        captions.push_back(found.front());
    }
    // The y axis points up, so a caption higher on the screen has the larger y.
    for (size_t i = 1; i < captions.size(); ++i)
        EXPECT_GT(eng::Harness::centreOf(captions[i - 1]).y, eng::Harness::centreOf(captions[i]).y);
    for (int tag = 1; tag <= ChestLayer::kCategoryCount; ++tag) EXPECT_TRUE(categoryButton(wardrobe, tag)->isEnabled());
}

TEST_F(ChestLayerTest, EachCategoryOpensItsList) {
    enterWardrobe();
    // Expected list value by tag: tag 1 opens list 1, tag 2 opens 25 and tag 8 opens 22. The
    // values do not follow the tag order, so they are spelled out.
    const int lists[] = {1, 25, 4, 26, 27, 6, 7, 22};
    for (int tag = 1; tag <= ChestLayer::kCategoryCount; ++tag) {
        // Without this, the opening sound of the previous round would satisfy the effect check of
        // the current one.
        harness->audio().clearCalls();
        finalyScrollviewLayer* list = openCategory(kCaptions[tag - 1]);
        ASSERT_NE(list, nullptr) << tag;
        EXPECT_EQ(list->getListValue(), lists[tag - 1]);
        EXPECT_EQ(list->getPosition(), eng::Vec2(0, 0));
        EXPECT_FALSE(list->getRows().empty()) << tag;
        EXPECT_EQ(wardrobe->getListDepth(), 2);
        EXPECT_FALSE(wardrobe->getCategoryMenu()->isEnabled());
        // With a list open the panel rests 320 to the right of its usual x of 640; its y stays at
        // 1136 - 506 = 630.
        EXPECT_EQ(wardrobe->getCategoryPanel()->getPosition(), eng::Vec2(960, 1136 - 506));
        EXPECT_TRUE(effectPlayed(2));
        // The same handler serves the back button. At depth 2 it closes the list, and the wait
        // lets the panel finish sliding back before its position is compared exactly.
        wardrobe->functionBack(nullptr);
        harness->advance(0.4);
        EXPECT_EQ(wardrobe->getItemList(), nullptr);
        EXPECT_EQ(wardrobe->getListDepth(), 1);
        EXPECT_TRUE(wardrobe->getCategoryMenu()->isEnabled());
        EXPECT_EQ(wardrobe->getCategoryPanel()->getPosition(), eng::Vec2(640, 1136 - 506));
    }
}

TEST_F(ChestLayerTest, ATapOutsideThePanelClosesTheListAndKeepsTheTryOn) {
    enterWardrobe();
    finalyScrollviewLayer* list = openCategory("button_trouser.png");
    // Puts trouser 2 on the model as a try-on. The slot must still read 2 after the list has
    // closed, so closing may not redress the model from the saved outfit.
    list->tryDressCloth(kClassTrouser, 0, 2, false);
    harness->tap(eng::Harness::centreOf(wardrobe->getModel()));
    EXPECT_TRUE(effectPlayed(1));
    harness->advance(0.4);
    EXPECT_EQ(wardrobe->getItemList(), nullptr);
    EXPECT_EQ(wardrobe->getModel()->getSlotNumber("ptrouser"), 2);
    EXPECT_EQ(runningLayerClass(), "ChestLayer");
}

TEST_F(ChestLayerTest, ATapOutsideWithoutAListReturnsToTheHub) {
    enterWardrobe();
    harness->tap(eng::Harness::centreOf(wardrobe->getModel()));
    harness->tap(eng::Harness::centreOf(wardrobe->getModel()));  // a second tap does not leave twice
    harness->step(10);
    EXPECT_EQ(runningLayerClass(), "ChestLayer");
    harness->advance(0.5);
    EXPECT_TRUE(manager->cameFromSubScene);
    EXPECT_NE(dynamic_cast<MainLayer*>(eng::Director::getInstance()->getRunningScene()->getChildren().front()),
              nullptr);
    EXPECT_EQ(ChestLayer::GetInstance(), nullptr);
    EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Tchest_default.plist"));
}

TEST_F(ChestLayerTest, TheBackButtonReturnsToTheHub) {
    enterWardrobe();
    ASSERT_TRUE(harness->tapPicture("button_back_s.png"));
    harness->advance(0.5);
    EXPECT_NE(dynamic_cast<MainLayer*>(eng::Director::getInstance()->getRunningScene()->getChildren().front()),
              nullptr);
}

TEST_F(ChestLayerTest, TheGuideLetsHerLeaveOnlyInDress78AndShoes83) {
    player->boPlayermodel.tutorialDone = 0;
    player->boPlayermodel.ownedSuit.push_back("78");
    player->boPlayermodel.ownedShoe.push_back("83");
    enterWardrobe();
    EXPECT_EQ(wardrobe->getPhotoButton(), nullptr);
    EXPECT_FALSE(shows("main_btn_photo.png"));
    for (int tag = 1; tag <= ChestLayer::kCategoryCount; ++tag) {
        auto* button = dynamic_cast<eng::MenuItemSprite*>(categoryButton(wardrobe, tag));
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_EQ(button->isEnabled(), tag == 5 || tag == 7) << tag;
        // The six that do nothing yet look it: their greyed picture is the one on show.
        const eng::Node* shown = button->isEnabled() ? button->getNormalImage() : button->getDisabledImage();
        ASSERT_NE(shown, nullptr) << tag;
        EXPECT_TRUE(shown->isVisible()) << tag;
        EXPECT_EQ(shown->getColor().r, button->isEnabled() ? 255 : DisabledLook::kGrey.r) << tag;
    }
    EXPECT_EQ(harness->findPicture("img_new.png").size(), 2u);

    harness->tap(eng::Harness::centreOf(wardrobe->getModel()));
    harness->advance(1.5);
    EXPECT_EQ(runningLayerClass(), "ChestLayer");
    EXPECT_FALSE(shows("button_finger.png"));

    finalyScrollviewLayer* dresses = openCategory("button_suit.png");
    ASSERT_NE(dresses, nullptr);
    EXPECT_FALSE(harness->findPicture("img_new.png").empty());  // on dress 78 in the list
    harness->tap(eng::Harness::centreOf(itemButton("dressicon_78.png")));
    wardrobe->functionBack(nullptr);
    harness->advance(0.4);
    openCategory("button_shoe.png");
    harness->tap(eng::Harness::centreOf(itemButton("shoeicon_83.png")));
    ASSERT_EQ(player->boPlayermodel.outfit.at("psuit"), "78");
    ASSERT_EQ(player->boPlayermodel.outfit.at("pshoe"), "83");
    harness->advance(1.1);
    EXPECT_TRUE(shows("button_finger.png"));
    EXPECT_GT(wardrobe->getBackButton()->getNumberOfRunningActions(), 0u);

    wardrobe->functionBack(nullptr);  // closes the shoe list
    harness->advance(0.4);
    ASSERT_EQ(runningLayerClass(), "ChestLayer");
    wardrobe->functionBack(nullptr);
    harness->advance(0.5);
    EXPECT_NE(dynamic_cast<MainLayer*>(eng::Director::getInstance()->getRunningScene()->getChildren().front()),
              nullptr);
    EXPECT_TRUE(manager->cameFromSubScene);
}

// ---- the photo ----------------------------------------------------------------------------------

TEST_F(ChestLayerTest, APhotoIsSavedWithAFlashAndEverythingComesBack) {
    enterWardrobe();
    // Drops the sounds of entering, so effect 10 can only come from the photo tap.
    harness->audio().clearCalls();
    ASSERT_TRUE(harness->tapPicture("main_btn_photo.png"));
    EXPECT_TRUE(effectPlayed(10));
    // The HUD is hidden and the left menu disabled at once, before the picture is taken, so the
    // HUD stays out of the image and a second tap cannot start another photo.
    EXPECT_FALSE(wardrobe->getHud()->isVisible());
    EXPECT_FALSE(wardrobe->getLeftMenu()->isEnabled());
    harness->advance(0.45);
    const std::string path = (saveFolder() / "sharephoto.png").string();
    ASSERT_TRUE(std::filesystem::exists(path));
    const eng::PixelImage image = eng::ImageIO::loadImage(path);
    // The saved file has the full design size of 640 by 1136.
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 1136);
    harness->step(2);
    EXPECT_TRUE(harness->logged("str = " + eng::FileUtils::getInstance().getWritablePath() + "sharephoto.png"));
    // By now about 1.35 seconds have passed since the tap, enough for the flash to end and for
    // model and panel to be at their starting places again.
    harness->advance(0.9);
    EXPECT_TRUE(wardrobe->getHud()->isVisible());
    EXPECT_TRUE(wardrobe->getLeftMenu()->isEnabled());
    EXPECT_EQ(wardrobe->getModel()->getPosition(), BoPoint::spIOS1(216, 450));
    EXPECT_EQ(wardrobe->getCategoryPanel()->getPosition(), eng::Vec2(640, 1136 - 506));
}

// A photo pays 10 energy and uses up one reward when a reward is left and the last share is at
// least a day, 86400 seconds, old. Two rewards and two photos give 20 energy and leave 0. One
// reward and two photos give 10, as the second finds none. An age of 80000 pays nothing and keeps
// the reward.
TEST_F(ChestLayerTest, ThePhotoRewardFollowsTheRewardsLeftAndTheDay) {
    struct Case {
        int rewardsLeft;
        int lastShareAge;  // seconds before now
        int photos;
        int energyGained;
        int rewardsLeftAfter;
    };
    for (Case c : {Case{2, 86400, 2, 20, 0}, {1, 86400, 2, 10, 0}, {1, 80000, 1, 0, 1}, {0, 90000, 1, 0, 0}}) {
        // Starts each case from a fresh profile, so energy and rewards from the case before do not
        // carry over.
        player->newGameFile();
        player->boPlayermodel.tutorialDone = 1;
        player->boPlayermodel.shareRewardsLeft = c.rewardsLeft;
        player->boPlayermodel.lastShareTime = BoPoint::getNowTime() - c.lastShareAge;
        const int energy = player->boPlayermodel.energy;
        const int lastShare = player->boPlayermodel.lastShareTime;
        enterWardrobe();
        for (int i = 0; i < c.photos; ++i) {
            wardrobe->functionPhoto(nullptr);
            harness->advance(1.0);
        }
        EXPECT_EQ(player->boPlayermodel.energy - energy, c.energyGained) << c.rewardsLeft << "/" << c.lastShareAge;
        EXPECT_EQ(player->boPlayermodel.shareRewardsLeft, c.rewardsLeftAfter);
        // A granted reward must also be in the stored profile, not just in memory. Cases that
        // grant nothing skip this comparison.
        if (c.energyGained > 0) { EXPECT_EQ(savedProfile().shareRewardsLeft, c.rewardsLeftAfter); }
        // Taking a photo leaves the share time alone. That is why the second photo of the first
        // case still counts as a day old and is paid.
        EXPECT_EQ(player->boPlayermodel.lastShareTime, lastShare);
    }
}

// The photo button slides away as it is pressed; a second tap on its place must not fall through
// to the "tap outside the panel" way back to the hub.
TEST_F(ChestLayerTest, TwoQuickTapsOnThePhotoStayInTheWardrobe) {
    enterWardrobe();
    const auto found = harness->findPicture("main_btn_photo.png");
    ASSERT_FALSE(found.empty());
    const eng::Vec2 spot = eng::Harness::centreOf(found.front());
    harness->tap(spot);
    harness->step();
    harness->tap(spot);
    harness->advance(2.5);
    ASSERT_EQ(runningLayerClass(), "ChestLayer");
    EXPECT_TRUE(wardrobe->getLeftMenu()->isEnabled()) << "everything comes back after the photo";
    // Afterwards a tap outside the panel leaves as before.
    harness->tap({100, 600});
    harness->advance(1.0);
    EXPECT_EQ(runningLayerClass(), "other");
}

TEST_F(ChestLayerTest, ScreenshotsAreOnlyPngOrJpg) {
    enterWardrobe();
    int calls = 0;
    auto count = [&calls](const std::string&) { ++calls; };
    // An unknown extension and a missing one are both refused with false. The callback must not
    // run for them, which the later count of exactly 1 confirms.
    EXPECT_FALSE(wardrobe->saveScreenshot("photo.bmp", count));
    EXPECT_FALSE(wardrobe->saveScreenshot("photo", count));
    EXPECT_TRUE(harness->logged("only JPG or PNG"));
    EXPECT_TRUE(wardrobe->saveScreenshot("photo.jpg", count));
    EXPECT_EQ(calls, 0);  // the call comes on the next frame
    harness->step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::filesystem::exists(saveFolder() / "photo.jpg"));
    EXPECT_FALSE(std::filesystem::exists(saveFolder() / "photo.bmp"));
}

// ---- the share prompt ---------------------------------------------------------------------------

TEST_F(ChestLayerTest, TheSharePromptComesOncePerRun) {
    manager->sharePromptPending = true;
    enterWardrobe();
    ASSERT_NE(wardrobe->getShareMask(), nullptr);
    EXPECT_TRUE(shows("pop_dress up.png"));
    // Showing the prompt uses up the flag; the second visit below depends on that.
    EXPECT_FALSE(manager->sharePromptPending);
    screenshot("share-prompt");
    ASSERT_TRUE(harness->tapPicture("button_cancel.png"));
    EXPECT_EQ(wardrobe->getShareMask(), nullptr);
    EXPECT_FALSE(shows("pop_dress up.png"));
    EXPECT_EQ(runningLayerClass(), "ChestLayer");  // the tap went to the prompt only

    // Enters again without the fixture's helper, leaving the flag as the first visit left it. The
    // fixture's pointer still refers to the old layer, hence the lookup through GetInstance.
    eng::Director::getInstance()->replaceScene(ChestLayer::createScene());
    harness->advance(0.5);
    EXPECT_EQ(ChestLayer::GetInstance()->getShareMask(), nullptr);
}

TEST_F(ChestLayerTest, TheSharePromptsButtonTakesThePhoto) {
    manager->sharePromptPending = true;
    const int energy = player->boPlayermodel.energy;
    enterWardrobe();
    ASSERT_TRUE(harness->tapPicture("button_share.png"));
    EXPECT_EQ(wardrobe->getShareMask(), nullptr);
    harness->advance(0.5);
    EXPECT_TRUE(std::filesystem::exists(saveFolder() / "sharephoto.png"));
    // The prompt's button goes through the same photo and reward as the photo button, so one photo
    // brings 10 energy.
    EXPECT_EQ(player->boPlayermodel.energy, energy + 10);
}

TEST_F(ChestLayerTest, NoPromptAndNoPhotoWhenTheHostCannotShareOrBeforeTheGuideEnds) {
    struct Case {
        bool canShare;
        int tutorialDone;
        int lastShareAge;
        bool prompt;
        bool photo;
    };
    for (Case c : {Case{false, 1, 90000, false, false},
                   {true, 0, 90000, false, false},
                   {true, 1, 3600, false, true},
                   {true, 1, 90000, true, true}}) {
        DesktopHost::getInstance().setAnswer("canShareALert", c.canShare);
        manager->sharePromptPending = true;
        player->boPlayermodel.tutorialDone = c.tutorialDone;
        player->boPlayermodel.lastShareTime = BoPoint::getNowTime() - c.lastShareAge;
        enterWardrobe();
        EXPECT_EQ(wardrobe->getShareMask() != nullptr, c.prompt) << c.canShare << c.tutorialDone << c.lastShareAge;
        EXPECT_EQ(wardrobe->getPhotoButton() != nullptr, c.photo) << c.canShare << c.tutorialDone << c.lastShareAge;
        EXPECT_EQ(manager->sharePromptPending, !c.prompt);
    }
}

TEST_F(ChestLayerTest, ScreenshotWithTheDressesOpen) {
    // Checks nothing about the result beyond what the helpers check; it produces a picture of the
    // open suit list for viewing.
    enterWardrobe();
    openCategory("button_suit.png");
    screenshot("dresses-open");
}
