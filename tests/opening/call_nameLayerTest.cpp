#include "opening/call_nameLayer.h"

#include "OpeningFixture.h"
#include "eng/EditBox.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/Sprite.h"
#include "home/MainLayer.h"

namespace {

TEST(call_nameLayerSigns, FollowTheTableAtEveryBoundary) {
    struct Case {
        int month, lastDay;
        const char *sign, *later;
    };
    const Case cases[] = {
        {1, 19, "魔羯座", "水瓶座"},  {2, 18, "水瓶座", "双鱼座"},  {3, 20, "双鱼座", "白羊座"},
        {4, 19, "白羊座", "金牛座"},  {5, 20, "金牛座", "双子座"},  {6, 21, "双子座", "巨蟹座"},
        {7, 22, "巨蟹座", "狮子座"},  {8, 22, "狮子座", "处女座"},  {9, 22, "处女座", "天秤座"},
        {10, 23, "天秤座", "天蝎座"}, {11, 22, "天蝎座", "射手座"}, {12, 21, "射手座", "魔羯座"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(call_nameLayer::starSignOf(c.month, 1), c.sign) << c.month;
        EXPECT_EQ(call_nameLayer::starSignOf(c.month, c.lastDay), c.sign) << c.month;
        EXPECT_EQ(call_nameLayer::starSignOf(c.month, c.lastDay + 1), c.later) << c.month;
        EXPECT_EQ(call_nameLayer::starSignOf(c.month, 31), c.later) << c.month;
    }
    for (int month : {0, 13, -1}) EXPECT_EQ(call_nameLayer::starSignOf(month, 10), "未知星座") << month;
}

TEST(call_nameLayerDays, MonthLengthsAndClamps) {
    // February has 28 days, with no leap year.
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(call_nameLayer::daysInMonth(month), lengths[month - 1]) << month;
        // Clamping only lowers a day that is too large: 31 becomes 30 in April, while 27 fits
        // every month and stays.
        EXPECT_EQ(call_nameLayer::clampDay(month, 31), lengths[month - 1]) << month;
        EXPECT_EQ(call_nameLayer::clampDay(month, 27), 27) << month;
    }
    EXPECT_EQ(call_nameLayer::clampDay(2, 29), 28);
    EXPECT_EQ(call_nameLayer::clampDay(2, 28), 28);
    EXPECT_EQ(call_nameLayer::clampDay(4, 30), 30);
}

TEST(call_nameLayerName, KeepsTheSaveSeparatorsOutAndKnowsABlankName) {
    // The three characters are removed and the rest closes up; other characters, spaces included,
    // stay where they are.
    EXPECT_EQ(call_nameLayer::withoutSeparators("小>美,a/b"), "小美ab");
    EXPECT_EQ(call_nameLayer::withoutSeparators("小美 2"), "小美 2");
    for (const char* blank : {"", " ", "  \t", "\u3000\u3000", " \u3000"})
        EXPECT_TRUE(call_nameLayer::isBlankName(blank)) << blank;
    for (const char* name : {"a", " 美 ", "\u3000x"}) EXPECT_FALSE(call_nameLayer::isBlankName(name)) << name;
}

// The setup of a new game, past its intro.
class call_nameLayerTest : public OpeningFixture {
protected:
    void SetUp() override {
        OpeningFixture::SetUp();
        freshStore();
        // The base SetUp removed this sheet's frames, so they are loaded again before the scene is
        // built.
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        player->newGameFile();
        start(call_nameLayer::createScene());
        setup = runningLayer<call_nameLayer>();
        ASSERT_NE(setup, nullptr);
        // Works only because start has already waited 0.6 seconds; a tap during the fade is
        // ignored.
        harness->tap({320, 568});
        ASSERT_EQ(count("bg_22.jpg"), 1u);
        // Forgets the sounds so far, so that the tests can compare the list of effects from empty.
        harness->audio().clearCalls();
    }

    // The three buttons share one picture and differ only in their order: 1 month, 2 day, 3 blood
    // type. A missing button makes at throw.
    eng::Node* pickerButton(int n) { return harness->findPicture("button_day month blood.png").at(n - 1); }
    void openMonth() { tapAndSettle(pickerButton(1)); }
    void openDay() { tapAndSettle(pickerButton(2)); }
    void openBlood() { tapAndSettle(pickerButton(3)); }

    void tapAndSettle(eng::Node* node) {
        harness->tap(eng::Harness::centreOf(node));
        // Longer than the slide, which is over after 0.35 seconds; until then the picker's menu is
        // disabled and would ignore a choice.
        harness->advance(0.4);
    }

    // The option labelled `text` in the open picker.
    void choose(const std::string& text) {
        eng::Node* found = nullptr;
        for (eng::Node* label : harness->findText(text))
            if (label->getParent() && label->getParent()->getParent() == pickerMenu()) found = label;
        ASSERT_NE(found, nullptr) << text;
        tapAndSettle(found);
    }

    eng::Menu* pickerMenu() const {
        eng::Sprite* picker = setup->getPicker();
        // Relies on the menu being the picker's last child; the cast is not checked. Null while no
        // picker is open.
        return picker ? static_cast<eng::Menu*>(picker->getChildren().back()) : nullptr;
    }

    std::string label(float panelX, float panelY) const {
        // Used only for the failure message; the search itself compares exact positions inside the
        // panel.
        eng::Vec2 place = panel()->convertToWorldSpace({panelX, panelY});
        for (eng::Node* n : panel()->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getPosition() == eng::Vec2(panelX, panelY))
                return l->getString();
        ADD_FAILURE() << "no label at " << place.x << "," << place.y;
        return {};
    }
    eng::Node* panel() const { return harness->findPicture("bg_set up.png").at(0); }
    std::string monthText() const { return label(132, 400); }
    std::string dayText() const { return label(356, 399); }
    std::string signText() const { return label(176, 311); }
    std::string bloodText() const { return label(132, 184); }

    call_nameLayer* setup = nullptr;
};

// Kept apart from call_nameLayerTest, whose SetUp already taps the intro away.
class call_nameLayerIntroTest : public OpeningFixture {};

TEST_F(call_nameLayerIntroTest, FadesInAndOnlyThenGivesWayToTheSetup) {
    freshStore();
    player->newGameFile();
    // Run directly instead of through start, whose wait would carry the fade past its end.
    harness->runScene(call_nameLayer::createScene());
    call_nameLayer* setup = runningLayer<call_nameLayer>();
    ASSERT_NE(setup, nullptr);
    harness->advance(0.25);
    eng::Node* subtitles = harness->findPicture("img_subtitles.png").at(0);
    EXPECT_GT(subtitles->getOpacity(), 0);
    EXPECT_LT(subtitles->getOpacity(), 255);
    harness->tap({320, 568});  // too early: nothing happens
    EXPECT_EQ(count("bg_begin.png"), 1u);
    EXPECT_EQ(count("bg_22.jpg"), 0u);
    harness->advance(0.3);
    EXPECT_TRUE(setup->isIntroDone());
    harness->tap({320, 568});
    EXPECT_EQ(count("bg_begin.png"), 0u);
    EXPECT_EQ(count("bg_22.jpg"), 1u);
    // The flag falls back once the setup is showing, so it is true only between the end of the
    // fade and the tap.
    EXPECT_FALSE(setup->isIntroDone());
}

TEST_F(call_nameLayerTest, ShowsTheNewGameDefaults) {
    EXPECT_EQ(count("bg_begin.png"), 0u);
    EXPECT_EQ(monthText(), "1");
    EXPECT_EQ(dayText(), "1");
    EXPECT_EQ(signText(), "魔羯座");
    EXPECT_EQ(bloodText(), "A");
    EXPECT_EQ(setup->getNameBox()->getLabel()->getString(), "小美");
    EXPECT_EQ(setup->getNameBox()->getMaxLength(), 7);
    EXPECT_EQ(count("button_arrow.png"), 0u);
}

TEST_F(call_nameLayerTest, DayThirtyOneThenFebruaryClampsTheDay) {
    openDay();
    EXPECT_EQ(count("button_option1.png"), 31u);
    choose("31");
    EXPECT_EQ(dayText(), "31");
    EXPECT_EQ(signText(), "水瓶座");
    openMonth();
    EXPECT_EQ(count("button_option1.png"), 12u);
    // January 31 becomes February 28, and the sign follows the lowered day: 28 is past the 18th,
    // the last day of the earlier sign.
    choose("2");
    const BoPlayerModel& p = player->boPlayermodel;
    EXPECT_EQ(p.birthMonth, 2);
    EXPECT_EQ(p.birthDay, 28);
    EXPECT_EQ(p.starSign, "双鱼座");
    EXPECT_EQ(monthText(), "2");
    EXPECT_EQ(dayText(), "28");
    EXPECT_EQ(signText(), "双鱼座");
    // The day picker is built for the chosen month, so it now offers 28 options instead of 31.
    openDay();
    EXPECT_EQ(count("button_option1.png"), 28u);
}

TEST_F(call_nameLayerTest, AprilClampsDayThirtyOneToThirty) {
    openDay();
    choose("31");
    openMonth();
    // Day 31 is lowered to 30, and April 30 is past the boundary on the 19th.
    choose("4");
    EXPECT_EQ(player->boPlayermodel.birthDay, 30);
    EXPECT_EQ(player->boPlayermodel.starSign, "金牛座");
    EXPECT_EQ(dayText(), "30");
}

TEST_F(call_nameLayerTest, APickerSlidesUpWithItsMenuDisabledUntilItArrives) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    harness->tap(eng::Harness::centreOf(pickerButton(2)));
    eng::Sprite* picker = setup->getPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(pickerMenu()->isEnabled());
    EXPECT_EQ(harness->audio().effectsPlayed(), std::vector<std::string>{"sound_1.mp3"});
    ASSERT_EQ(count("button_arrow.png"), 1u);
    EXPECT_EQ(harness->findPicture("button_arrow.png")[0]->getPosition(), eng::Vec2(272, 400));
    harness->advance(0.35);
    EXPECT_EQ(picker->getPosition(), eng::Vec2(win.width / 2, win.height / 2 + 32));
    EXPECT_TRUE(pickerMenu()->isEnabled());
    // Seven to a row: the eighth option starts the second row.
    auto options = pickerMenu()->getChildren();
    EXPECT_EQ(options[7]->getTag(), 8);
    EXPECT_EQ(options[7]->getPosition(), eng::Vec2(132, 416));
    EXPECT_EQ(options[6]->getPosition(), eng::Vec2(636, 500));

    // The setup cannot be used meanwhile.
    harness->tap(eng::Harness::centreOf(pickerButton(1)));
    EXPECT_EQ(setup->getPicker(), picker);
    EXPECT_FALSE(setup->getNameBox()->isEnabled());
}

TEST_F(call_nameLayerTest, OpeningAPickerReplacesTheOpenOne) {
    openDay();
    eng::Sprite* day = setup->getPicker();
    // Called directly because an open picker disables the setup's menu, and a tap would not
    // arrive.
    setup->functionMonth(nullptr);
    harness->advance(0.4);
    ASSERT_NE(setup->getPicker(), nullptr);
    // The old picker is compared by address only; it may be gone by now and must not be used.
    EXPECT_NE(setup->getPicker(), day);
    EXPECT_EQ(count("bg_day month blood.png"), 1u);
    EXPECT_EQ(count("button_option1.png"), 12u);
    EXPECT_EQ(harness->findPicture("button_arrow.png").at(0)->getPosition(), eng::Vec2(47, 400));
    choose("3");
    EXPECT_EQ(setup->getPicker(), nullptr);
    EXPECT_EQ(count("bg_day month blood.png"), 0u);
    EXPECT_EQ(player->boPlayermodel.birthMonth, 3);
    EXPECT_EQ(player->boPlayermodel.birthDay, 1);
}

TEST_F(call_nameLayerTest, ChoosingClosesThePickerAndGivesTheSetupBack) {
    openBlood();
    eng::Size win = eng::Director::getInstance()->getWinSize();
    // The blood type picker, with its four options, stops at a different height from the day
    // picker.
    EXPECT_EQ(setup->getPicker()->getPosition(), eng::Vec2(win.width / 2, 0.27f * win.height + 82));
    EXPECT_EQ(count("button_option1.png"), 4u);
    choose("AB");
    EXPECT_EQ(player->boPlayermodel.bloodType, "AB");
    EXPECT_EQ(bloodText(), "AB");
    EXPECT_EQ(setup->getPicker(), nullptr);
    EXPECT_EQ(count("button_arrow.png"), 0u);
    EXPECT_TRUE(setup->getNameBox()->isEnabled());
    openDay();  // the setup menu answers again
    EXPECT_NE(setup->getPicker(), nullptr);
}

TEST_F(call_nameLayerTest, TheNameBoxTakesSevenCharactersAndNoSeparators) {
    eng::EditBox* box = setup->getNameBox();
    harness->tap(eng::Harness::centreOf(box));
    ASSERT_TRUE(box->isEditing());
    // Editing starts from an empty text although the box showed a name: after this only the one
    // allowed character is there.
    box->insertText("星>,/");
    EXPECT_EQ(box->getText(), "星");
    // One character plus these eight would be nine; the text is cut after the seventh. The limit
    // counts characters, not bytes, as these seven take 21 bytes in UTF-8.
    box->insertText("之美丽的小公主啊");
    EXPECT_EQ(box->getText(), "星之美丽的小公");
    box->sendReturn();
    EXPECT_EQ(player->boPlayermodel.name, "星之美丽的小公");
    EXPECT_TRUE(eng::LogCapture::contains("Text:星之美丽的小公"));
    EXPECT_TRUE(eng::LogCapture::contains("End Edit,星之美丽的小公"));
}

TEST_F(call_nameLayerTest, ABlankNameBecomesTheDefault) {
    eng::EditBox* box = setup->getNameBox();
    harness->tap(eng::Harness::centreOf(box));
    // Two spaces count as blank, so ending the edit puts the default name in both the box and the
    // profile.
    box->insertText("  ");
    box->sendReturn();
    EXPECT_EQ(box->getText(), "小美");
    EXPECT_EQ(player->boPlayermodel.name, "小美");
}

TEST_F(call_nameLayerTest, ANameIsKeptWhenThePlayerTapsAwayWithoutReturn) {
    eng::EditBox* box = setup->getNameBox();
    harness->tap(eng::Harness::centreOf(box));
    box->insertText("莉莉");
    // Opening a picker takes the focus from the box, which has to store the name just as the
    // return key does.
    openBlood();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(player->boPlayermodel.name, "莉莉");
}

TEST_F(call_nameLayerTest, ConfirmingKeepsTheDefaultsAndSavesNothingYet) {
    tapAndSettle(harness->findPicture("button_confirm.png").at(0));
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound_1.mp3", "sound_3.mp3"}));
    const BoPlayerModel& p = player->boPlayermodel;
    EXPECT_EQ(p.name, "小美");
    EXPECT_EQ(p.birthMonth, 1);
    EXPECT_EQ(p.birthDay, 1);
    EXPECT_EQ(p.bloodType, "A");
    EXPECT_EQ(p.starSign, "魔羯座");
    // Confirming leaves the store without its mark for a saved profile; the choices exist only in
    // memory so far.
    EXPECT_FALSE(WhyUserDefault::shared()->loadBool("playerInfo"));
    EXPECT_NE(runningLayer<MainLayer>(), nullptr);
}

}  // namespace
