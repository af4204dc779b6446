#include "ui/StoreAlert.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../PanelLayout.h"
#include "../SceneFixture.h"
#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/FileUtils.h"
#include "eng/Layer.h"
#include "eng/LayerColor.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/NotificationCenter.h"
#include "eng/RecordingAudio.h"
#include "eng/RefPtr.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "story/GoOutLaye.h"
#include "ui/MaskLayer.h"

namespace {

// Black at about half opacity, 128 of 255; the bare alert test reads this alpha back as the
// layer's opacity.
constexpr eng::Color4B kVeil{0, 0, 0, 128};

// A scene over the real content pack with a layer beneath that counts every touch reaching it,
// and a fresh profile that is saved into a folder of its own.
class NoticeTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        WhyUserDefault::shared()->saveBool("ismusic", true);
        startNewGame();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");

        scene = eng::Scene::create();
        eng::Layer* beneath = eng::Layer::create();
        if (eng::Sprite* backdrop = eng::Sprite::create("bg_1.jpg")) {
            backdrop->setPosition(320, 568);
            beneath->addChild(backdrop);
        }
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++touchesBeneath;
            return true;
        };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
        scene->addChild(beneath);
        harness->runScene(scene);
        harness->advance(0.6);
        harness->audio().clearCalls();
        eng::NotificationCenter::getInstance()->addObserver(
            scene, [this](eng::Ref*) { posted.push_back("changeResourece"); }, "changeResourece");
        eng::NotificationCenter::getInstance()->addObserver(
            scene, [this](eng::Ref*) { posted.push_back("buyComplete"); }, "buyComplete");
        eng::NotificationCenter::getInstance()->addObserver(
            scene, [this](eng::Ref*) { posted.push_back("noComplete"); }, "noComplete");
    }

    void TearDown() override {
        // The observers capture this fixture, so they are removed before it is destroyed.
        eng::NotificationCenter::getInstance()->removeAllObservers(scene);
        // The fixture's own hold on the notice is released before the base class tears down.
        alert.reset();
        SceneFixture::TearDown();
    }

    // Opens a notice the way scenes do and lets its panel pop in.
    StoreAlert* open(const std::function<void(StoreAlert*)>& fill) {
        // The RefPtr keeps the notice alive after it leaves the scene, so isOpen() can still ask
        // it for its parent. A second call replaces the earlier notice.
        alert = StoreAlert::create4b(kVeil);
        alert->setPosition(0, 0);
        scene->addChild(alert.get(), 100);
        // Filled after it joins the scene; code that builds a notice by hand below keeps the same
        // order.
        fill(alert.get());
        // Longer than the pop-in, which ends 0.4 seconds after the start, so the panel is at full
        // size when panelRect() measures it.
        harness->advance(0.5);
        return alert.get();
    }

    // A closed notice is one without a parent; the pointer itself stays set.
    bool isOpen() const { return alert && alert->getParent() != nullptr; }

    // The panel's rectangle in window points.
    eng::Rect panelRect() const {
        eng::Node* panel = alert->getPanel();
        eng::Vec2 low = panel->convertToWorldSpace(eng::Vec2::ZERO);
        eng::Vec2 high =
            panel->convertToWorldSpace(eng::Vec2(panel->getContentSize().width, panel->getContentSize().height));
        return {low, eng::Size(high.x - low.x, high.y - low.y)};
    }

    // What the settings store holds on disk.
    static BoPlayerModel saved() {
        // The purge forces a fresh read, so a reward granted in memory but never saved shows up as
        // a difference.
        WhyUserDefault::purgeShared();
        BoPlayerModel model;
        Player::readProfileText(model, WhyUserDefault::shared()->loadString(Player::kProfileKey));
        return model;
    }

    // The list grows over the whole test; opening a second notice does not clear it.
    std::vector<std::string> effects() const { return harness->audio().effectsPlayed(); }

    eng::Scene* scene = nullptr;
    eng::RefPtr<StoreAlert> alert;
    int touchesBeneath = 0;
    std::vector<std::string> posted;
};

// One way to fill a notice. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores; panelPicture is expected on screen exactly once.
struct Variant {
    const char* name;
    std::function<void(StoreAlert*)> fill;
    const char* panelPicture;
};

const Variant kVariants[] = {
    {"PopularUpgrade", [](StoreAlert* a) { a->initPopularUpgrade(500, 2, 0); }, "bg_pop1.png"},
    {"LevelUpgrade",
     [](StoreAlert* a) {
         a->initLevelUpgrade({2, 300, 10});
     },
     "bg_pop1.png"},
    {"SmallString", [](StoreAlert* a) { a->initWithSmallString("真可惜，等级还不够，努力升级获得更美丽的装扮吧！"); },
     "bg_pop3.png"},
    {"MessageTable", [](StoreAlert* a) { a->initWithRBS(9); }, "bg_pop3.png"},
    {"BigString",
     [](StoreAlert* a) {
         a->functionBigString(
             "        尊敬的玩家您好，为了给您呈现更好的游戏体验，我们将《Pellowin》做了较大变动的改版，"
             "可能会导致您的部分游戏数据丢失，为此给您带来的不便我们深表歉意；作为补偿特意为您奉上泳装大礼包、"
             "制服大礼包、cos装大礼包和8888金币！感谢您对我们游戏的支持~祝您游戏愉快！");
     },
     "bg_pop1.png"},
    {"DayCount", [](StoreAlert* a) { a->initWithdickNotice(3); }, "pop_bg_characterclear.png"},
    {"PictureGift", [](StoreAlert* a) { a->initWithPicName("button_star.png"); }, "bg_pop1.png"},
    {"MissionGold", [](StoreAlert* a) { a->initWithGold(1200); }, "bg_pop1.png"},
    {"Purchase", [](StoreAlert* a) { a->initWithNameGoldAndWords("dressicon_78.png", "800", "碎花连衣裙"); },
     "close_pop_bg.png"},
    {"NoMoney", [](StoreAlert* a) { a->initWithNoMoneyOrPower(1); }, "bg_pop1.png"},
    {"NoEnergy", [](StoreAlert* a) { a->initWithNoMoneyOrPower(2); }, "bg_pop1.png"},
    {"Bought", [](StoreAlert* a) { a->initWithtype("success"); }, "bg_pop1.png"},
    {"BoughtNoMoney", [](StoreAlert* a) { a->initWithtype("nomoney"); }, "bg_pop1.png"},
    {"BoughtNoMoneyGo", [](StoreAlert* a) { a->initWithtype("nomoneygo"); }, "bg_pop1.png"},
    {"WorkPay", [](StoreAlert* a) { a->initWihtWork(640); }, "bg_pop1.png"},
    {"GiftBox", [](StoreAlert* a) { a->initGift(); }, "bg_pop4.png"},
    {"GiftInside", [](StoreAlert* a) { a->initGittScond(); }, "pop_bg_event3.png"},
};

// Lets GoogleTest print a case by its name in place of the raw bytes of the struct.
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class EveryNoticeTest : public NoticeTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(EveryNoticeTest, ShowsPanelAndBlocksTouchesBeneath) {
    open(GetParam().fill);
    EXPECT_EQ(harness->findPicture(GetParam().panelPicture).size(), 1u);
    // Holds for notices that pop in and for those that pulse, since both are at rest by now.
    EXPECT_FLOAT_EQ(alert->getPanel()->getScale(), 1.0f);
    saveScreenshot(std::string("notice-") + GetParam().name);

    const eng::Rect panel = panelRect();
    // Two points near opposite corners of the 640 by 1136 window, one 30 below the panel and one
    // 10 to its right. The check inside the loop makes sure that each tap lands on the veil, as a
    // tap on the panel might press a button and spoil the result.
    for (eng::Vec2 outside : {eng::Vec2(20, 20), eng::Vec2(620, 1116), eng::Vec2(320, panel.getMinY() - 30),
                              eng::Vec2(panel.getMaxX() + 10, panel.getMidY())}) {
        ASSERT_FALSE(panel.containsPoint(outside));
        harness->tap(outside);
    }
    // The veil swallows all four taps, and none of them closes the notice or makes a sound.
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(effects().empty());
}

INSTANTIATE_TEST_SUITE_P(Variants, EveryNoticeTest, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

class PanelButtonTest : public NoticeTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(PanelButtonTest, TapAnywhereOnThePanelCloses) {
    open(GetParam().fill);
    const eng::Rect panel = panelRect();
    // A point 12 in from the top left corner, far from the text, shows that the whole panel is the
    // button.
    harness->tap({panel.getMinX() + 12, panel.getMaxY() - 12});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_TRUE(effects().empty());
    // The same spot on screen as the old panel's middle; the rectangle was measured before the
    // notice closed.
    harness->tap({panel.getMidX(), panel.getMidY()});
    EXPECT_EQ(touchesBeneath, 1);  // once the notice is gone, touches reach the scene again
}

INSTANTIATE_TEST_SUITE_P(Variants, PanelButtonTest, ::testing::Values(kVariants[2], kVariants[3], kVariants[4]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticeTest, SmallStringShowsTheTextInItsBox) {
    open([](StoreAlert* a) { a->initWithSmallString("升级后有新的服装解锁，快去看看吧"); });
    auto labels = harness->findText("升级后有新的服装解锁，快去看看吧");
    ASSERT_EQ(labels.size(), 1u);
    // The label has the size of its text box and not of the words, so a longer text keeps the same
    // place and centre.
    EXPECT_EQ(labels[0]->getContentSize(), eng::Size(270, 112));
    EXPECT_EQ(labels[0]->getColor(), (eng::Color3B{207, 53, 144}));
    EXPECT_EQ(eng::Harness::centreOf(labels[0]), eng::Harness::centreOf(alert->getPanel()));
}

TEST_F(NoticeTest, MessageTableNoticeShowsTheNthText) {
    open([](StoreAlert* a) { a->initWithRBS(9); });
    EXPECT_EQ(harness->findText(BoPoint::RB(9)).size(), 1u);
    // Guards the line above, which would prove little if the table's text were empty.
    EXPECT_FALSE(BoPoint::RB(9).empty());
}

TEST_F(NoticeTest, PanelPopsInAndGlowsTurn) {
    open([](StoreAlert* a) { a->initLevelUpgrade({2, 300, 10}); });
    // open() has run the whole show; run it again from the start on a fresh notice.
    alert->removeFromParent();
    // Assigning the new notice releases the old one. This one is built without open(), because
    // open() would run the animation to its end.
    alert = StoreAlert::create4b(kVeil);
    scene->addChild(alert.get(), 100);
    alert->initLevelUpgrade({2, 300, 10});
    eng::Node* panel = alert->getPanel();
    // Read before any frame has run. The scale goes from 0 to 1.1 at 0.2 seconds, to 0.9 at 0.3
    // and to 1 at 0.4; the 0.02 margin allows for frames that do not end exactly on those times.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
    EXPECT_EQ(eng::Harness::centreOf(panel), eng::Vec2(320, 568));
    harness->advance(0.2);
    EXPECT_NEAR(panel->getScale(), 1.1f, 0.02f);
    harness->advance(0.1);
    EXPECT_NEAR(panel->getScale(), 0.9f, 0.02f);
    harness->advance(0.1);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);

    auto glow1 = harness->findPicture("pop_glow1.png");
    auto glow2 = harness->findPicture("pop_glow2.png");
    ASSERT_EQ(glow1.size(), 1u);
    ASSERT_EQ(glow2.size(), 1u);
    // The negative orders put both glows at the back, with glow2 behind glow1.
    EXPECT_EQ(glow1[0]->getLocalZOrder(), -1);
    EXPECT_EQ(glow2[0]->getLocalZOrder(), -2);
    EXPECT_EQ(eng::Harness::centreOf(glow1[0]), eng::Vec2(320, 568));
    // The glows have been turning since the notice was filled, so the test compares angles: 90
    // degrees in one second, in opposite directions, within 1 degree.
    const float start1 = glow1[0]->getRotation(), start2 = glow2[0]->getRotation();
    harness->advance(1.0);
    EXPECT_NEAR(glow1[0]->getRotation() - start1, 90, 1);
    EXPECT_NEAR(glow2[0]->getRotation() - start2, -90, 1);
}

TEST_F(NoticeTest, PopularityConfirmGrantsTheRankAndItsRewards) {
    BoPlayerModel& p = player->boPlayermodel;
    p.popularity = 55;
    p.energy = 11;
    // Set by hand here, because the test needs to see the confirm clear it.
    manager->levelUpPending = true;
    // The arguments are gold, energy and rank index. The rank picture's number is not the index
    // itself: 0 shows main_rank_2.png, and 8 in the next test shows main_rank_11.png.
    open([](StoreAlert* a) { a->initPopularUpgrade(500, 2, 0); });
    EXPECT_FLOAT_EQ(alert->getPanel()->getScale(), 1.0f);  // a pulse, not a pop-in
    EXPECT_EQ(harness->findPicture("main_rank_2.png").size(), 1u);
    EXPECT_EQ(harness->findText("500").size(), 1u);
    EXPECT_EQ(harness->findText("2").size(), 1u);

    const eng::Rect panel = panelRect();
    // The lower right corner, 12 in from each edge: on this notice too the whole panel confirms.
    harness->tap({panel.getMaxX() - 12, panel.getMinY() + 12});
    EXPECT_FALSE(isOpen());
    // The reward is added to the 20000 of a new game, and the rank goes from 0 to 1. Popularity
    // stays at 55, so ranking up spends none of it.
    EXPECT_EQ(p.gold, 20000 + 500);
    EXPECT_EQ(p.energy, 13);  // above the cap of 12, and it stays there
    EXPECT_EQ(p.popularityRank, 1);
    EXPECT_EQ(p.popularity, 55);
    EXPECT_FALSE(manager->levelUpPending);
    EXPECT_EQ(posted, std::vector<std::string>{"changeResourece"});
    // Read last among the profile checks, because saved() drops the shared settings store.
    const BoPlayerModel s = saved();
    EXPECT_EQ(s.gold, 20500);
    EXPECT_EQ(s.energy, 13);
    EXPECT_EQ(s.popularityRank, 1);
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(NoticeTest, PopularityConfirmAtTheTopRankStillGrantsGoldAndEnergy) {
    BoPlayerModel& p = player->boPlayermodel;
    // Rank 9 is the top, so the confirm leaves it at 9 while still paying out: 20000 + 8000 gold
    // and 12 + 18 energy.
    p.popularityRank = 9;
    open([](StoreAlert* a) { a->initPopularUpgrade(8000, 18, 8); });
    EXPECT_EQ(harness->findPicture("main_rank_11.png").size(), 1u);
    harness->tap(eng::Harness::centreOf(alert->getPanel()));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(p.popularityRank, 9);
    EXPECT_EQ(p.gold, 28000);
    EXPECT_EQ(p.energy, 30);
    EXPECT_EQ(saved().popularityRank, 9);
}

TEST_F(NoticeTest, LevelNoticeHoldsTheFlagUntilItsConfirm) {
    BoPlayerModel& p = player->boPlayermodel;
    // The arguments are level, gold and popularity. Unlike the popularity test, nothing here sets
    // levelUpPending by hand: filling the notice raises it and the confirm lowers it.
    open([](StoreAlert* a) { a->initLevelUpgrade({2, 300, 10}); });
    EXPECT_TRUE(manager->levelUpPending);
    EXPECT_TRUE(harness->logged("升级给的经验300，给的Poplar10"));
    EXPECT_EQ(alert->getRewardGold(), 300);
    EXPECT_EQ(alert->getRewardPopularity(), 10);
    EXPECT_EQ(alert->getRewardEnergy(), 0);
    auto numbers = harness->findText("2");
    // Checked before numbers[0] is used below; an assertion that merely recorded the failure would
    // let the test index an empty list.
    ASSERT_EQ(numbers.size(), 1u);
    ASSERT_EQ(harness->findText("300").size(), 1u);
    ASSERT_EQ(harness->findText("10").size(), 1u);
    // One under the other, left edges in line.
    auto left = [](eng::Node* n) { return n->convertToWorldSpace(eng::Vec2::ZERO).x; };
    EXPECT_FLOAT_EQ(left(numbers[0]), left(harness->findText("300")[0]));
    // Y grows upwards, so the larger value means that the level stands above the popularity.
    EXPECT_GT(eng::Harness::centreOf(numbers[0]).y, eng::Harness::centreOf(harness->findText("10")[0]).y);

    // The panel is not the button here.
    const eng::Rect panel = panelRect();
    // The same corner tap that closes the plain text notices must do nothing here; only the
    // confirm button pays out.
    harness->tap({panel.getMinX() + 12, panel.getMaxY() - 12});
    EXPECT_TRUE(isOpen());
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(p.gold, 20300);
    EXPECT_EQ(p.popularity, 10);
    EXPECT_FALSE(manager->levelUpPending);
    EXPECT_EQ(posted, std::vector<std::string>{"changeResourece"});
    EXPECT_EQ(saved().popularity, 10);
    // Outside the opening, confirming leaves the player in the same scene.
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
    EXPECT_TRUE(effects().empty());
}

// Levels 3 and 4 share an energy cap: that level-up says nothing of the cap rather than "0", and
// the gold and popularity rows move up into its place.
TEST_F(NoticeTest, LevelNoticeLeavesOutARewardThatDidNotChange) {
    open([](StoreAlert* a) { a->initLevelUpgrade({2, 300, 10}); });
    const float firstRow = eng::Harness::centreOf(harness->findText("体力上限").at(0)).y;
    const float secondRow = eng::Harness::centreOf(harness->findText("金币").at(0)).y;
    alert->removeFromParent();
    open([](StoreAlert* a) { a->initLevelUpgrade({0, 800, 3}); });
    EXPECT_TRUE(harness->findText("体力上限").empty());
    EXPECT_TRUE(harness->findText("0").empty());
    ASSERT_EQ(harness->findText("金币").size(), 1u);
    EXPECT_FLOAT_EQ(eng::Harness::centreOf(harness->findText("金币")[0]).y, firstRow);
    EXPECT_FLOAT_EQ(eng::Harness::centreOf(harness->findText("人气").at(0)).y, secondRow);
    EXPECT_EQ(harness->findText("800").size(), 1u);
    EXPECT_EQ(harness->findText("3").size(), 1u);
    EXPECT_EQ(alert->getRewardGold(), 800);
}

TEST_F(NoticeTest, LevelConfirmDuringTheOpeningGrantsWithoutSaving) {
    BoPlayerModel& p = player->boPlayermodel;
    // Zero means that the opening is still running, which changes two things about the confirm:
    // nothing is saved and the scene is replaced.
    p.tutorialDone = 0;
    open([](StoreAlert* a) { a->initLevelUpgrade({0, 200, 5}); });
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    EXPECT_EQ(p.gold, 20200);
    EXPECT_EQ(p.popularity, 5);
    EXPECT_FALSE(manager->levelUpPending);
    EXPECT_EQ(posted, std::vector<std::string>{"changeResourece"});
    // An empty profile text also shows that starting the new game in SetUp() had saved none.
    EXPECT_TRUE(WhyUserDefault::shared()->loadString(Player::kProfileKey).empty());
    // During the opening the player belongs on the going-out map.
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    // front() on an empty list is undefined, so this must stop the test first.
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_NE(dynamic_cast<GoOutLaye*>(running->getChildren().front()), nullptr);
}

TEST_F(NoticeTest, PurchaseAsksAndAnswersByNotification) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        "TDress_default.plist");  // the list's, open behind it
    open([](StoreAlert* a) { a->initWithNameGoldAndWords("dressicon_78.png", "800", "碎花连衣裙"); });
    EXPECT_EQ(eng::Harness::centreOf(alert->getPanel()), BoPoint::spIOS1(320, 246));
    const auto price = harness->findText("800");
    ASSERT_EQ(price.size(), 1u);
    auto words = harness->findText("碎花连衣裙");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0]->getColor(), (eng::Color3B{100, 100, 100}));
    // The item on its card, left of its price and name; the icon's own name column left out.
    const auto card = harness->findPicture("dressicon_78.png");
    ASSERT_EQ(card.size(), 1u);
    const eng::Rect cardBox = panel_layout::worldBox(card[0]), panelBox = panel_layout::worldBox(alert->getPanel());
    EXPECT_LT(cardBox.getMaxX(), panel_layout::worldBox(words[0]).getMinX());
    EXPECT_LT(cardBox.getMaxX(), panel_layout::worldBox(price[0]).getMinX());
    EXPECT_LT(cardBox.getMidX(), panelBox.getMidX());
    EXPECT_NEAR(cardBox.size.width, cardBox.size.height, 1) << "the card is square";
    EXPECT_TRUE(panel_layout::contains(panelBox, cardBox));
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(posted, std::vector<std::string>{"buyComplete"});
    EXPECT_EQ(effects(), std::vector<std::string>{"sound_1.mp3"});

    open([](StoreAlert* a) { a->initWithNameGoldAndWords("", "800", "碎花连衣裙"); });
    EXPECT_NEAR(eng::Harness::centreOf(harness->findText("800")[0]).x, eng::Harness::centreOf(alert->getPanel()).x, 1)
        << "without a card the price stands in the middle";
    ASSERT_TRUE(harness->tapPicture("button_cancel.png"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(posted, (std::vector<std::string>{"buyComplete", "noComplete"}));
    EXPECT_EQ(effects().size(), 2u);
}

// A notice with a confirm button: title is the heading picture expected once, and click tells
// whether confirming plays a sound.
struct TitledCase {
    const char* name;
    std::function<void(StoreAlert*)> fill;
    const char* title;
    bool click;
};

class TitledNoticeTest : public NoticeTest, public ::testing::WithParamInterface<TitledCase> {};

void PrintTo(const TitledCase& c, std::ostream* os) { *os << c.name; }

TEST_P(TitledNoticeTest, ConfirmCloses) {
    open(GetParam().fill);
    EXPECT_EQ(harness->findPicture(GetParam().title).size(), 1u);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(effects().size(), GetParam().click ? 1u : 0u);
    // These notices post nothing on confirm, unlike the purchase and level notices.
    EXPECT_TRUE(posted.empty());
}

// The four money, energy and purchase-result notices click on confirm; the three reward notices
// stay silent.
INSTANTIATE_TEST_SUITE_P(
    Variants, TitledNoticeTest,
    ::testing::Values(
        TitledCase{"NoMoney", [](StoreAlert* a) { a->initWithNoMoneyOrPower(1); }, "pop_lack of money.png", true},
        TitledCase{"NoEnergy", [](StoreAlert* a) { a->initWithNoMoneyOrPower(2); }, "pop_lack of hp.png", true},
        TitledCase{"Bought", [](StoreAlert* a) { a->initWithtype("success"); }, "pop_bought.png", true},
        TitledCase{"BoughtNoMoney", [](StoreAlert* a) { a->initWithtype("nomoney"); }, "pop_lack of money.png", true},
        TitledCase{"MissionGold", [](StoreAlert* a) { a->initWithGold(1200); }, "pop_mission completed.png", false},
        TitledCase{"WorkPay", [](StoreAlert* a) { a->initWihtWork(640); }, "pop_pay calculation.png", false},
        TitledCase{"PictureGift", [](StoreAlert* a) { a->initWithPicName("button_star.png"); }, "pop_gift.png", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A node's rectangle in window points.
eng::Rect worldRect(const eng::Node* node) {
    const eng::Vec2 low = node->convertToWorldSpace(eng::Vec2::ZERO);
    const eng::Vec2 high = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
    return {low, eng::Size(high.x - low.x, high.y - low.y)};
}

// The notices that say she is short of something show her in a window beside the message, inside
// the panel and clear of its button.
TEST_F(NoticeTest, ShortOfNoticesShowHerClearOfTheButton) {
    for (const auto& fill : std::vector<std::function<void(StoreAlert*)>>{
             [](StoreAlert* a) { a->initWithNoMoneyOrPower(1); }, [](StoreAlert* a) { a->initWithNoMoneyOrPower(2); },
             [](StoreAlert* a) { a->initWithtype("nomoneygo"); }}) {
        open(fill);
        harness->advance(1);
        const auto her = harness->findPicture("player.png");
        ASSERT_EQ(her.size(), 1u);
        const eng::Node* window = her.front()->getParent();
        ASSERT_NE(window, nullptr);
        const auto button = harness->findPicture("button_confirm.png");
        ASSERT_EQ(button.size(), 1u);
        const eng::Rect frame = worldRect(window), panel = panelRect();
        EXPECT_FALSE(frame.intersectsRect(worldRect(button.front()))) << "she lies behind the button";
        EXPECT_TRUE(panel.containsPoint(frame.origin) && panel.containsPoint({frame.getMaxX(), frame.getMaxY()}))
            << "her window leaves the panel";
        alert->removeFromParent();
        alert.reset();
    }
}

TEST_F(NoticeTest, AmountsAreDrawnWithTheirDigitPictures) {
    open([](StoreAlert* a) { a->initWithGold(1200); });
    auto amount = harness->findText("1200");
    ASSERT_EQ(amount.size(), 1u);
    // Each digit picture is 24 wide and 40 high, so the four digits of 1200 make 96 by 40.
    EXPECT_EQ(amount[0]->getContentSize(), eng::Size(4 * 24, 40));
    EXPECT_EQ(eng::Harness::centreOf(amount[0]), eng::Harness::centreOf(alert->getPanel()));
}

TEST_F(NoticeTest, PictureGiftShowsTheNamedFrame) {
    open([](StoreAlert* a) { a->initWithPicName("button_star.png"); });
    EXPECT_TRUE(harness->logged("pic name is button_star.png"));
    auto gift = harness->findPicture("button_star.png");
    ASSERT_EQ(gift.size(), 1u);
    EXPECT_EQ(eng::Harness::centreOf(gift[0]), eng::Harness::centreOf(alert->getPanel()));
    ASSERT_EQ(harness->findPicture("pop_glow1.png").size(), 1u);
}

TEST_F(NoticeTest, DayCountClosesFromItsCornerButton) {
    open([](StoreAlert* a) { a->initWithdickNotice(3); });
    auto days = harness->findText("3");
    ASSERT_EQ(days.size(), 1u);
    // The day count uses larger digits than the gold amount: a single 3 takes 40 by 48.
    EXPECT_EQ(days[0]->getContentSize(), eng::Size(40, 48));
    const eng::Rect panel = panelRect();
    auto close = harness->findPicture("button_close.png");
    ASSERT_EQ(close.size(), 1u);
    // The button's centre lies in the panel's upper right quarter and the day count in its lower
    // half.
    EXPECT_GT(eng::Harness::centreOf(close[0]).x, panel.getMidX());
    EXPECT_GT(eng::Harness::centreOf(close[0]).y, panel.getMidY());
    EXPECT_LT(eng::Harness::centreOf(days[0]).y, panel.getMidY());
    ASSERT_TRUE(harness->tapPicture("button_close.png"));
    EXPECT_FALSE(isOpen());
}

TEST_F(NoticeTest, GiftBoxOpensIntoTheGiftThatIsKept) {
    open([](StoreAlert* a) { a->initGift(); });
    ASSERT_TRUE(harness->tapPicture("icon_gift.png"));
    // The tap swaps the content inside the same notice, so it has to stay in the scene throughout.
    EXPECT_TRUE(isOpen());
    // The second panel needs its own pop-in time before its button can be tapped.
    harness->advance(0.5);
    EXPECT_TRUE(harness->findPicture("bg_pop4.png").empty());
    EXPECT_EQ(harness->findPicture("pop_bg_event3.png").size(), 1u);
    // The veil must go on blocking after the swap.
    harness->tap({20, 20});
    EXPECT_EQ(touchesBeneath, 0);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    EXPECT_FALSE(isOpen());
    // Confirming adds item 35 after the "0" entry, both in memory and in the saved profile.
    EXPECT_EQ(player->boPlayermodel.ownedHand, (TextList{"0", "35"}));
    EXPECT_EQ(saved().ownedHand, (TextList{"0", "35"}));
}

TEST_F(NoticeTest, BareAlertIsOnlyAVeil) {
    alert = StoreAlert::create4b(kVeil);
    scene->addChild(alert.get(), 100);
    harness->step();
    EXPECT_EQ(alert->getContentSize(), eng::Size(640, 1136));
    EXPECT_EQ(alert->getOpacity(), 128);
    // There is no panel until one of the init methods has run, so panelRect() must not be called
    // on a notice like this.
    EXPECT_EQ(alert->getPanel(), nullptr);
    EXPECT_EQ(alert->getRewardGold(), 0);
    EXPECT_EQ(alert->getRewardEnergy(), 0);
    EXPECT_EQ(alert->getRewardPopularity(), 0);
}

TEST_F(NoticeTest, BlockingMaskLetsOnlyItsChildrenBeTouched) {
    MaskLayer* mask = MaskLayer::create4b(kVeil);
    EXPECT_TRUE(harness->logged("maskLayer 已运行"));
    // The menu item's callback holds a reference to this local, so the taps must happen before the
    // test returns.
    int pressed = 0;
    eng::MenuItem* item = eng::MenuItem::create([&](eng::Ref*) { ++pressed; });
    item->setContentSize({100, 100});
    item->setPosition(320, 568);
    eng::Menu* menu = eng::Menu::create(item);
    // With the menu at the origin, the item's position is also its place in the window, so the tap
    // at 320, 568 hits it.
    menu->setPosition(eng::Vec2::ZERO);
    mask->addChild(menu);
    scene->addChild(mask, 100);
    // The first tap meets just the mask and the second the item: neither reaches the layer
    // beneath, and the item is pressed once.
    harness->tap({20, 20});
    harness->tap({320, 568});
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_EQ(pressed, 1);
}

TEST_F(NoticeTest, PlainMaskBlocksNothing) {
    // Made without a colour, the mask still fills the window but is fully transparent and lets the
    // tap through, unlike one from create4b().
    MaskLayer* mask = MaskLayer::create();
    EXPECT_EQ(mask->getContentSize(), eng::Size(640, 1136));
    EXPECT_EQ(mask->getOpacity(), 0);
    scene->addChild(mask, 100);
    harness->tap({20, 20});
    EXPECT_EQ(touchesBeneath, 1);
}

}  // namespace
