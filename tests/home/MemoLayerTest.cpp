#include "home/MemoLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FileSizeLimit.h"
#include "../PanelLayout.h"
#include "HubFixture.h"
#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "eng/Director.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/RecordingAudio.h"
#include "eng/Sprite.h"
#include "ui/MaskLayer.h"
#include "ui/SaveFailureNotice.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr eng::Color4B kClear{0, 0, 0, 0};

// The status panel over an empty scene, with the hub's atlas loaded as the hub would have it.
class MemoLayerTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("TMain_default.plist");
        BoPlayerModel& profile = player->boPlayermodel;
        profile.name = "小雪";
        profile.starSign = "天蝎座";
        profile.birthMonth = 11;
        profile.birthDay = 9;
        profile.level = 9;
        profile.popularity = 321;
        profile.popularityRank = 2;
        profile.rankNumber = 2450;
        scene = eng::Scene::create();
        harness->runScene(scene);
        harness->advance(0.6);
    }

    // Call it after the profile holds the values to be shown. The recorded audio calls are cleared
    // last, so a test sees just the sounds that follow the opening.
    MemoLayer* open() {
        memo = MemoLayer::create4b(kClear);
        scene->addChild(memo);
        harness->step();
        harness->audio().clearCalls();
        return memo;
    }

    // The character-map numbers on the panel drawn from `charMap`, by their vertical place.
    eng::LabelAtlas* numberAt(const std::string& charMap, float y) const {
        for (eng::Node* child : memo->getPanel()->getChildren()) {
            auto* number = dynamic_cast<eng::LabelAtlas*>(child);
            // The exact float comparison holds because the panel's places are whole numbers, such
            // as 756, which a float stores without rounding.
            if (number && number->getCharMapFile() == charMap && number->getPosition().y == y) return number;
        }
        return nullptr;
    }

    eng::Node* pictureOnPanel(const std::string& picture) const {
        for (eng::Node* child : memo->getPanel()->getChildren())
            if (child->getPictureName() == picture) return child;
        return nullptr;
    }

    // The picture names what a tap will do: the musicoff picture is worn while music is on.
    std::string musicPicture() const { return memo->getMusicItem()->getNormalImage()->getPictureName(); }

    void screenshot(const std::string& name) const {
        std::filesystem::create_directories(PELLOWIN_BUILD_DATA "/../screenshots");
        ASSERT_TRUE(harness->saveScreenshot(PELLOWIN_BUILD_DATA "/../screenshots/" + name + ".png"));
    }

    eng::Scene* scene = nullptr;
    MemoLayer* memo = nullptr;
};

TEST(MemoLayerMonths, EachMonthSelectsItsGlyph) {
    for (int month = 1; month <= 12; ++month) {
        // Month n is the character n - 1 places after '1'. Past 9 the digits run out and ASCII
        // goes on: 10 gives '1' + 9 = ':', 11 gives ';' and 12 gives '<'.
        const std::string glyph = MemoLayer::monthGlyph(month);
        ASSERT_EQ(glyph.size(), 1u);
        EXPECT_EQ(glyph[0] - '1', month - 1) << "month " << month << " is glyph " << month;
    }
    EXPECT_EQ(MemoLayer::monthGlyph(10), ":");
    EXPECT_EQ(MemoLayer::monthGlyph(11), ";");
    EXPECT_EQ(MemoLayer::monthGlyph(12), "<");
}

TEST_F(MemoLayerTest, ShowsTheHeroinesDetails) {
    open();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    ASSERT_EQ(memo->getPanel()->getPictureName(), "status_pop_bg.png");
    EXPECT_EQ(memo->getPanel()->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(memo->getPanel()->getPosition(), eng::Vec2(0, win.height - 112));

    const std::vector<eng::Node*> names = harness->findText("小雪");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0]->getPosition(), eng::Vec2(24, 844));
    EXPECT_EQ(names[0]->getColor(), (eng::Color3B{207, 53, 144}));
    const std::vector<eng::Node*> signs = harness->findText("天蝎座");
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs[0]->getPosition(), eng::Vec2(200, 676));
    EXPECT_EQ(signs[0]->getAnchorPoint().x, 1);

    struct Shown {
        float y;
        const char* text;
    };
    for (const Shown s : {Shown{756, "9"}, Shown{596, "9"}, Shown{516, "321"}, Shown{356, "2450"}}) {
        eng::LabelAtlas* number = numberAt("num_general1.png", s.y);
        ASSERT_NE(number, nullptr) << s.y;
        EXPECT_EQ(number->getString(), s.text) << s.y;
        EXPECT_EQ(number->getPosition().x, 200) << s.y;
        EXPECT_EQ(number->getAnchorPoint().x, 1) << s.y;
    }
    eng::Node* badge = pictureOnPanel("main_rank_3.png");
    ASSERT_NE(badge, nullptr) << "rank 2 wears the third badge";
    EXPECT_EQ(badge->getPosition(), eng::Vec2(200, 436));
    screenshot("memo-panel");
}

struct PlaceCase {
    int birthDay, level;
    float monthX, levelTagX;
};

TEST_F(MemoLayerTest, TagsMoveLeftOfTwoDigitValues) {
    // The value ends at x 200 and takes 16 for each digit, so the tag stands at 200 - 16 = 184
    // beside one digit and at 200 - 32 = 168 beside two. The last case mixes them, day 31 with
    // level 1, to show that the two tags move independently.
    for (const PlaceCase c : {PlaceCase{9, 9, 184, 184}, PlaceCase{10, 10, 168, 168}, PlaceCase{31, 1, 168, 184}}) {
        player->boPlayermodel.birthDay = c.birthDay;
        player->boPlayermodel.level = c.level;
        open();
        eng::LabelAtlas* month = numberAt("num_month.png", 756);
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->getString(), ";") << "November is the 11th glyph";
        EXPECT_EQ(month->getPosition().x, c.monthX) << "day " << c.birthDay;
        eng::Node* tag = pictureOnPanel("status_pop_lv.png");
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->getPosition(), eng::Vec2(c.levelTagX, 596)) << "level " << c.level;
        // Without this the earlier panels would stay in the scene beneath the next one.
        memo->removeFromParentAndCleanup(true);
    }
}

TEST_F(MemoLayerTest, TheSoundSwitchTurnsMusicOffAndBackOn) {
    manager->audio->stopMusic();
    manager->audio->playMusci(1);
    open();
    ASSERT_EQ(musicPicture(), "staste_btn_musicoff.png") << "music on offers to turn it off";

    ASSERT_TRUE(harness->tapPicture("staste_btn_musicoff.png"));
    EXPECT_FALSE(WhyUserDefault::shared()->loadBool("ismusic"));
    EXPECT_EQ(musicPicture(), "staste_btn_musicon.png");
    EXPECT_EQ(harness->audio().currentMusic(), "");
    EXPECT_EQ(manager->audio->currentMusic, 0);
    // Dropping the shared instance makes the next shared() read the stored settings again, so a
    // value kept in memory alone would fail here.
    WhyUserDefault::purgeShared();
    EXPECT_FALSE(WhyUserDefault::shared()->loadBool("ismusic")) << "the switch is on disk";

    // The same switch silences effects: opening the about card plays sound_1.mp3 when sound is on,
    // as TheAboutCardClosesFromEitherButton checks.
    harness->audio().clearCalls();
    harness->tapPicture("staste_btn_tpt.png");
    EXPECT_TRUE(harness->audio().effectsPlayed().empty()) << "with sound off no click is heard";
    // The card covers the switch, so it has to be closed before the next tap can reach it.
    harness->tapPicture("button_close.png");

    ASSERT_TRUE(harness->tapPicture("staste_btn_musicon.png"));
    EXPECT_EQ(musicPicture(), "staste_btn_musicoff.png");
    EXPECT_NE(harness->audio().currentMusic().find("music_1.mp3"), std::string::npos);
    EXPECT_EQ(manager->audio->currentMusic, 1);
    WhyUserDefault::purgeShared();
    EXPECT_TRUE(WhyUserDefault::shared()->loadBool("ismusic"));
}

// The switch is a save like the profile's: when it cannot be written the player hears of it.
TEST_F(MemoLayerTest, ASwitchThatCannotBeSavedIsTold) {
    SaveFailureNotice::watch();
    open();
    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(harness->tapPicture("staste_btn_musicoff.png"));
    }
    harness->advance(0.5);
    EXPECT_EQ(harness->findText(SaveFailureNotice::kText).size(), 1u);
    EXPECT_FALSE(WhyUserDefault::shared()->loadBool("ismusic")) << "kept in memory for the next save";
}

TEST_F(MemoLayerTest, SwitchingOnFromASilentStartPlaysTheMainTheme) {
    WhyUserDefault::shared()->saveBool("ismusic", false);
    // The setting and the silence must be in place before open(), so the panel starts with no
    // track to go back to and the switch has to choose track 1 itself.
    manager->audio->stopMusic();
    open();
    EXPECT_EQ(musicPicture(), "staste_btn_musicon.png");
    harness->tapPicture("staste_btn_musicon.png");
    EXPECT_TRUE(WhyUserDefault::shared()->loadBool("ismusic"));
    EXPECT_NE(harness->audio().currentMusic().find("music_1.mp3"), std::string::npos);
}

TEST_F(MemoLayerTest, TheAboutCardClosesFromEitherButton) {
    open();
    for (const char* button : {"button_close.png", "aboutus_btn_contact.png"}) {
        harness->audio().clearCalls();
        ASSERT_TRUE(harness->tapPicture("staste_btn_tpt.png"));
        EXPECT_EQ(harness->audio().effectsPlayed(), std::vector<std::string>{"sound_1.mp3"});
        ASSERT_NE(memo->getAboutMask(), nullptr);
        EXPECT_TRUE(shows("aboutus_bg.png"));
        if (std::string(button) == "button_close.png") screenshot("memo-about");
        harness->tap(eng::Harness::centreOf(memo->getMusicItem()));  // beneath the card: not taken
        // Still true, since the card kept the tap from the switch; had the switch received it, the
        // setting would be false now.
        EXPECT_TRUE(WhyUserDefault::shared()->loadBool("ismusic"));
        ASSERT_TRUE(harness->tapPicture(button));
        EXPECT_EQ(memo->getAboutMask(), nullptr) << button;
        EXPECT_FALSE(shows("aboutus_bg.png")) << button;
    }
}

// Through the hub: the status button slides the panel in, back slides it out and brings the hub back.
TEST_F(MemoLayerTest, TheHubSlidesThePanelInAndBackOut) {
    enterHub();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    ASSERT_TRUE(harness->tapPicture("button_status.png"));
    harness->advance(0.5 + 0.35);
    // Cleared first, so a search that finds nothing is caught by the assertion. The panel is the
    // hub's child here, not the scene's, and open() plays no part.
    memo = nullptr;
    for (eng::Node* child : hub->getChildren())
        if (auto* found = dynamic_cast<MemoLayer*>(child)) memo = found;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->getPosition(), eng::Vec2(0, 0));
    // While the panel is open the model stands 100 further right than its usual 316, and the
    // background 60 right of centre.
    EXPECT_EQ(hub->getModel()->getPosition(), BoPoint::spIOS1(416, 450));
    EXPECT_EQ(hub->getBackground()->getPosition(), eng::Vec2(win.width / 2 + 60, win.height / 2));
    screenshot("memo-over-hub");

    harness->audio().clearCalls();
    ASSERT_TRUE(harness->tapPicture("button_back_m.png"));
    EXPECT_EQ(harness->audio().effectsPlayed(), std::vector<std::string>{"sound_1.mp3"});
    // The panel must be gone from the hub's children by now; the hub gets a further 0.6 seconds to
    // move back.
    harness->advance(0.35);
    for (eng::Node* child : hub->getChildren()) EXPECT_EQ(dynamic_cast<MemoLayer*>(child), nullptr);
    harness->advance(0.6);
    EXPECT_EQ(hub->getModel()->getPosition(), BoPoint::spIOS1(316, 450));
    EXPECT_EQ(hub->getBackground()->getPosition(), eng::Vec2(win.width / 2, win.height / 2));
    EXPECT_TRUE(shows("button_status.png"));
    EXPECT_TRUE(harness->tapPicture("button_status.png")) << "the hub's menu is back";
}

// A platform's additions (the browser's save card) come after the panel is built, into the layer;
// with none, the layer holds only the panel.
TEST_F(MemoLayerTest, ExtrasAreAddedToTheBuiltLayer) {
    open();
    const size_t built = memo->getChildren().size();
    memo->removeFromParent();
    std::vector<size_t> childrenSeen;
    MemoLayer::setExtras([&](MemoLayer* layer) {
        childrenSeen.push_back(layer->getChildren().size());
        layer->addChild(eng::Label::createWithSystemFont("存档", "Helvetica", 20));
    });
    open();
    MemoLayer::setExtras(nullptr);
    EXPECT_EQ(childrenSeen, std::vector<size_t>{built}) << "called once, with the panel in place";
    EXPECT_TRUE(harness->findText("存档").size() == 1);
    memo->removeFromParent();
    open();
    EXPECT_EQ(memo->getChildren().size(), built);
}

// "status_pop_bg.png" is framed by a border and a dashed line 18 points deep.
constexpr float kPanelBorder = 18;

class StatusNameTest : public HubFixture {};

// Names up to the longest the setup accepts stay inside the status panel's border.
TEST_F(StatusNameTest, EveryNameTheSetupAcceptsFitsThePanel) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("TMain_default.plist");
    eng::Scene* scene = eng::Scene::create();
    harness->runScene(scene);
    harness->advance(0.6);
    for (const std::string name : {"小雪", "一二三四五六七", "Abcdefg", "七个字的名字啊"}) {
        SCOPED_TRACE(name);
        player->boPlayermodel.name = name;
        MemoLayer* memo = MemoLayer::create4b({0, 0, 0, 0});
        scene->addChild(memo);
        harness->step();
        const auto labels = harness->findText(name);
        ASSERT_EQ(labels.size(), 1u);
        const eng::Rect face = panel_layout::inset(panel_layout::worldBox(memo->getPanel()), kPanelBorder);
        EXPECT_TRUE(panel_layout::contains(face, panel_layout::worldBox(labels.front())));
        EXPECT_GT(labels.front()->getScale(), 0.8f) << "still readable";
        if (name == "一二三四五六七") {
            std::filesystem::create_directories(PELLOWIN_BUILD_DATA "/../screenshots");
            EXPECT_TRUE(harness->saveScreenshot(PELLOWIN_BUILD_DATA "/../screenshots/memo-long-name.png"));
        }
        memo->removeFromParent();
        harness->step();
    }
}

}  // namespace
