#include "story/GoOutLaye.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "eng/LabelAtlas.h"
#include "eng/LayerColor.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/Random.h"
#include "eng/Sprite.h"

#include "GoOutFixture.h"
#include "eng/NotificationCenter.h"
#include "eng/RefPtr.h"
#include "home/MainLayer.h"
#include "ui/GoldAndEnergy.h"
#include "ui/StoreAlert.h"

namespace {

// What a press leads to: a story or chatter event, the work panel, or the outing day.
struct Outcome {
    // Work uses neither number and Event only the id; Mission compares both with the outing day on
    // stage.
    enum Kind { Event, Work, Mission } kind;
    int id = 0;     // the event, or the mission's eventId
    int stage = 0;  // for a mission
};

// The arrange functions are not members of the fixture, so they can call only its public helpers,
// such as setMission and runPhoneTask.
struct PressCase {
    const char* name;
    int place;
    std::function<void(GoOutFixture&, BoPlayerModel&)> arrange;
    Outcome outcome;
};

// The fixture starts with the story events marked as seen, so a test removes the one it wants to
// play. Every copy of the id goes, and an id that is not there changes nothing.
void unsee(BoPlayerModel& p, const char* id) { std::erase(p.seenEvents, std::string(id)); }

}  // namespace

class GoOutPress : public GoOutFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(GoOutPress, DecidesByPriority) {
    const PressCase& c = GetParam();
    player->boStoremodel.searchMissions = eng::ValueMap{{"2", eng::ValueMap{{"332", 1}}}};
    enterMap();
    // Arranged at the moment of the press: the map's fade-in takes two seconds of clock.
    c.arrange(*this, player->boPlayermodel);
    harness->audio().clearCalls();
    ASSERT_TRUE(press(c.place));
    EXPECT_EQ(manager->currentPlace, c.place);
    EXPECT_TRUE(effectPlayed(1));
    switch (c.outcome.kind) {
        case Outcome::Event:
            EXPECT_EQ(map->selectedPlace, c.place);
            EXPECT_EQ(eventOnStage(), c.outcome.id);
            EXPECT_FALSE(shows("bg_work.png"));
            break;
        case Outcome::Work:
            EXPECT_EQ(map->selectedPlace, c.place);
            EXPECT_EQ(eventOnStage(), -1);
            EXPECT_TRUE(shows("bg_work.png"));
            EXPECT_NE(map->workPanel, nullptr);
            break;
        case Outcome::Mission: expectOutingDay("mission", c.place, c.outcome.stage, c.outcome.id); break;
    }
}

// The three ShiftEnded cases fix the limit: after 3599 and 3600 seconds place 3 still gives
// chatter, and only 3601 opens the work panel, so the gap must be more than an hour. Place4Level4
// ends a shift at the moment of the press to rule out work; chatter then shows that event 600 was
// held back by the level. Place3DeanLocked does the same for event 500, with work as the visible
// result. Event 2001 is certain wherever chatter is expected, because it is the only candidate in
// the fixture's rows.
INSTANTIATE_TEST_SUITE_P(
    Places, GoOutPress,
    ::testing::Values(
        PressCase{"Place1StoryFirst", 1, [](auto&, BoPlayerModel& p) { unsee(p, "200"); }, {Outcome::Event, 200}},
        PressCase{"Place1NeverWorks", 1, [](auto&, auto&) {}, {Outcome::Event, 2001}},
        PressCase{"Place2FirstStory", 2, [](auto&, BoPlayerModel& p) { unsee(p, "400"); unsee(p, "401"); },
                  {Outcome::Event, 400}},
        PressCase{"Place2SecondStory", 2, [](auto&, BoPlayerModel& p) { unsee(p, "401"); }, {Outcome::Event, 401}},
        PressCase{"Place2Works", 2, [](auto&, auto&) {}, {Outcome::Work}},
        PressCase{"Place3DeanLocked", 3, [](auto&, BoPlayerModel& p) { unsee(p, "500"); }, {Outcome::Work}},
        PressCase{"Place3DeanUnlocked", 3,
                  [](auto&, BoPlayerModel& p) { unsee(p, "500"); p.deanUnlocked = 1; }, {Outcome::Event, 500}},
        PressCase{"Place4Level4", 4,
                  [](GoOutFixture& t, BoPlayerModel& p) { unsee(p, "600"); p.level = 4; t.setMission("DEnd%d", 4, t.now()); },
                  {Outcome::Event, 2001}},
        PressCase{"Place4Level5", 4, [](auto&, BoPlayerModel& p) { unsee(p, "600"); p.level = 5; },
                  {Outcome::Event, 600}},
        PressCase{"Place5Story", 5, [](auto&, BoPlayerModel& p) { unsee(p, "801"); }, {Outcome::Event, 801}},
        PressCase{"Place6Story", 6, [](auto&, BoPlayerModel& p) { unsee(p, "300"); }, {Outcome::Event, 300}},
        PressCase{"ShiftEnded3599sAgo", 3, [](GoOutFixture& t, auto&) { t.setMission("DEnd%d", 3, t.now() - 3599); },
                  {Outcome::Event, 2001}},
        PressCase{"ShiftEnded3600sAgo", 3, [](GoOutFixture& t, auto&) { t.setMission("DEnd%d", 3, t.now() - 3600); },
                  {Outcome::Event, 2001}},
        PressCase{"ShiftEnded3601sAgo", 3, [](GoOutFixture& t, auto&) { t.setMission("DEnd%d", 3, t.now() - 3601); },
                  {Outcome::Work}},
        PressCase{"PhoneTaskStartsMission", 2, [](GoOutFixture& t, auto&) { t.runPhoneTask(2); },
                  {Outcome::Mission, 332, 0}},
        PressCase{"PhoneTaskOfAnotherPlace", 3, [](GoOutFixture& t, auto&) { t.runPhoneTask(2); }, {Outcome::Work}},
        PressCase{"StoryBeforePhoneTask", 2, [](GoOutFixture& t, BoPlayerModel& p) { unsee(p, "401"); t.runPhoneTask(2); },
                  {Outcome::Event, 401}},
        PressCase{"BegunMissionResumes", 2,
                  [](GoOutFixture& t, auto&) { t.runPhoneTask(2); t.setMission("MBegan%d", 2, t.now() - 60); t.setMission("Mid%d", 2, 334); },
                  {Outcome::Mission, 334, 1}},
        PressCase{"BegunMissionWithoutPhoneTask", 5,
                  [](GoOutFixture& t, auto&) { t.setMission("MBegan%d", 5, t.now() - 60); t.setMission("Mid%d", 5, 231); },
                  {Outcome::Mission, 231, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

using GoOutLayeTest = GoOutFixture;

TEST_F(GoOutLayeTest, EntryMarksTheHubAndClearsAPendingLevelUp) {
    manager->levelUpPending = true;
    enterMap();
    EXPECT_TRUE(manager->cameFromSubScene);
    EXPECT_FALSE(manager->levelUpPending);
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Tgoout_default.plist"));
    // Buttons 1 to 6 are the places, 7 opens the side panel and 8 goes home.
    for (int button = 1; button <= 8; ++button) EXPECT_TRUE(shows("goout_" + std::to_string(button) + ".png"));
}

TEST_F(GoOutLayeTest, MapFadesInBeforeItTakesPresses) {
    unsee(player->boPlayermodel, "200");
    // Does not use enterMap, which would wait until the fade-in is over.
    harness->runScene(GoOutLaye::createScene());
    harness->advance(0.5);  // the first scene's fade
    harness->step();
    GoOutLaye* layer = dynamic_cast<GoOutLaye*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
    EXPECT_FALSE(layer->placeMenu->isEnabled());
    EXPECT_EQ(layer->hud, nullptr);
    // The tap finds the picture even though the menu is disabled, so the press reports success;
    // that no event starts is the proof that it was ignored. The same press after the fade plays
    // event 200.
    ASSERT_TRUE(press(1));
    EXPECT_EQ(eventOnStage(), -1);
    harness->advance(1.5);
    EXPECT_TRUE(layer->placeMenu->isEnabled());
    EXPECT_NE(layer->hud, nullptr);
    EXPECT_EQ(layer->background->getOpacity(), 255);
    ASSERT_TRUE(press(1));
    EXPECT_EQ(eventOnStage(), 200);
}

TEST_F(GoOutLayeTest, BadgesShowWhatWaitsAtEachPlace) {
    BoPlayerModel& p = player->boPlayermodel;
    unsee(p, "801");                           // place 5: a story event, no badge
    runPhoneTask(2);                           // place 2: a mission
    setMission("DEnd%d", 3, now() - 59 * 60);  // place 3: resting
    setMission("DEnd%d", 4, now() - 61 * 60);  // place 4: works again
    enterMap();
    auto badgeOf = [&](const std::string& frame) {
        std::vector<int> places;
        for (eng::Node* badge : harness->findPicture(frame)) places.push_back(badge->getParent()->getTag());
        std::sort(places.begin(), places.end());
        return places;
    };
    EXPECT_EQ(badgeOf("out_script_event.png"), std::vector<int>{2});
    EXPECT_EQ(badgeOf("out_script_work.png"), (std::vector<int>{4, 6}));
    eng::Node* badge = harness->findPicture("out_script_work.png")[0];
    const eng::Size size = badge->getParent()->getContentSize();
    EXPECT_FLOAT_EQ(badge->getPosition().x, size.width * 0.92f);
    EXPECT_FLOAT_EQ(badge->getPosition().y, size.height * 0.8f);
    float smallest = 2, largest = 0;
    for (int frame = 0; frame < 48; ++frame, harness->step()) {
        smallest = std::min(smallest, badge->getScale());
        largest = std::max(largest, badge->getScale());
    }
    EXPECT_NEAR(smallest, 1.0f, 0.01f);
    EXPECT_NEAR(largest, 1.1f, 0.01f);
}

TEST_F(GoOutLayeTest, ChatterRequirementGrowsWithLevel) {
    struct Case {
        const char* column;
        const char* value;
        int level, score;
        int event;
    };
    enterMap();
    for (const Case& c :
         {Case{"noble", "10", 2, 13, 2001}, Case{"noble", "10", 2, 12, 2000}, Case{"sexy", "2.5", 1, 4, 2001},
          Case{"sexy", "2.5", 1, 3, 2000}, Case{"leisure", "0", 0, 0, 2001}, Case{"art", "", 10, 0, 2001}}) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value);
        BoPlayerModel& p = player->boPlayermodel;
        p = BoPlayerModel{};
        p.level = c.level;
        p.styleNoble = p.styleSexy = p.styleArt = p.styleLeisure = c.score;
        player->boStoremodel.feihuaTable = {{{"bg", "3"}, {"event0", "2000"}, {"event1", "2001"}, {c.column, c.value}}};
        EXPECT_EQ(map->getFeihuaEventID(3), c.event);
    }
}

TEST_F(GoOutLayeTest, ChatterDrawIsOneOfTheRowAndFollowsTheSeed) {
    enterMap();
    player->boStoremodel.feihuaTable = {{{"bg", "6"}, {"event0", "2000"}, {"event1", "2001|2002|2003"}}};
    eng::Random::seed(11);
    const int first = map->getFeihuaEventID(6);
    eng::Random::seed(11);
    EXPECT_EQ(map->getFeihuaEventID(6), first);
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) drawn.insert(map->getFeihuaEventID(6));
    EXPECT_EQ(drawn, (std::set<int>{2001, 2002, 2003}));
    // Without a row for the place nothing is required and the empty list reads as event 0.
    EXPECT_EQ(map->getFeihuaEventID(1), 0);
}

TEST_F(GoOutLayeTest, MissionDrawUsesTheHighestTierAndStartsOverWhenAllWereDrawn) {
    enterMap();
    player->boStoremodel.searchMissions =
        eng::ValueMap{{"4", eng::ValueMap{{"101", 1}, {"501", 5}, {"502", 5}, {"1001", 10}}}};
    BoPlayerModel& p = player->boPlayermodel;
    p.level = 7;
    std::vector<int> drawn;
    for (int i = 0; i < 2; ++i) drawn.push_back(map->getMissionEventID(4));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{501, 502}));
    EXPECT_EQ(p.drawnMissions4.size(), 2u);
    const int again = map->getMissionEventID(4);
    EXPECT_TRUE(again == 501 || again == 502);
    EXPECT_EQ(p.drawnMissions4, TextList{std::to_string(again)});
    EXPECT_TRUE(p.drawnMissions3.empty());
    EXPECT_TRUE(WhyUserDefault::shared()->loadString(Player::kProfileKey).empty()) << "a draw is not saved";
}

TEST_F(GoOutLayeTest, MissionDrawFallsBackWhenNothingFitsTheLevel) {
    enterMap();
    // Place 2 has a mission, but it needs level 3 and the player is at 2. The other places asked
    // below have no entry at all, and both situations must end in the fallback.
    player->boStoremodel.searchMissions = eng::ValueMap{{"2", eng::ValueMap{{"900", 3}}}};
    player->boPlayermodel.level = 2;
    for (auto [place, fallback] : {std::pair{2, 332}, {3, 334}, {4, 333}, {1, 231}, {6, 231}})
        EXPECT_EQ(map->getMissionEventID(place), fallback) << place;
    // One log line for each of the five places; a fallback is not recorded as drawn either, as the
    // next check shows.
    EXPECT_EQ(logCount("这里是崩溃了啊啊啊"), 5);
    EXPECT_TRUE(player->boPlayermodel.drawnMissions2.empty());
}

TEST_F(GoOutLayeTest, PhoneTaskBelongsToThePlaceBeforeItsColumn) {
    enterMap();
    // The column holds the place number plus one, so "4" means place 3. The fixture's runPhoneTask
    // adds the same one, and asking for place 4 below must find nothing.
    player->boStoremodel.phoneTaskTable.push_back(eng::ValueMap{{"phone", "12"}, {"place", "4"}});
    EXPECT_EQ(map->runningPhoneTask(3), 0) << "not in progress";
    player->boPlayermodel.phoneTasksInUse = {"12"};
    EXPECT_EQ(map->runningPhoneTask(3), 1);
    EXPECT_EQ(map->runningPhoneTask(4), 0);
}

TEST_F(GoOutLayeTest, MissionIsResumedAndFoundFinishedOnceItsTimeHasRunOut) {
    BoPlayerModel& p = player->boPlayermodel;
    player->boStoremodel.searchMissions = eng::ValueMap{{"3", eng::ValueMap{{"334", 1}}}};
    const int minutes = player->boStoremodel.missions["334"].asValueMap()["time"].asInt();
    // The duration comes from the real content pack. It has to be longer than a minute, or the
    // first move of the clock below would be no time at all.
    ASSERT_GT(minutes, 1);
    runPhoneTask(3, "21");
    enterMap();
    ASSERT_TRUE(press(3));
    expectOutingDay("mission", 3, 0, 334);
    EXPECT_EQ(p.drawnMissions3, TextList{"334"});
    // The outing day has recorded the start; the player comes back later.
    setMission("MBegan%d", 3, now());
    setMission("Mid%d", 3, 334);
    // Stops one minute short of the end, which leaves room for the seconds that entering the map
    // takes. With a mission of 30 minutes this is 1740 seconds, and the 120 added later bring it
    // to 1860, past the 1800 it needs.
    harness->moveClock((minutes - 1) * 60);
    enterMap();
    ASSERT_TRUE(press(3));
    expectOutingDay("mission", 3, 1, 334);
    EXPECT_FALSE(outingDay()->ended);
    harness->moveClock(2 * 60);
    enterMap();
    // A mission whose time has run out keeps its badge, since the player still has to come in and
    // finish it.
    EXPECT_TRUE(shows("out_script_event.png"));
    ASSERT_TRUE(press(3));
    expectOutingDay("mission", 3, 1, 334);
    EXPECT_TRUE(outingDay()->ended);
    EXPECT_EQ(p.drawnMissions3, TextList{"334"}) << "a resumed mission draws nothing";
}

TEST_F(GoOutLayeTest, WorkPanelOpensOnlyAfterTheShiftGap) {
    // Inside the hour, so place 2 answers with chatter at first. The 601 seconds added later make
    // at least 3601, just past the gap.
    setMission("DEnd%d", 2, now() - 3000);
    enterMap();
    ASSERT_TRUE(press(2));
    EXPECT_EQ(eventOnStage(), 2001);
    for (eng::Node* badge : harness->findPicture("out_script_work.png")) EXPECT_NE(badge->getParent()->getTag(), 2);
    playEvents();
    harness->advance(1.5);
    harness->moveClock(601);
    // The map is not entered again after the clock has moved, so the gap must be judged at the
    // moment of the press.
    ASSERT_TRUE(press(2));
    EXPECT_EQ(eventOnStage(), -1);
    EXPECT_TRUE(shows("bg_work.png"));
    EXPECT_TRUE(shows("main_work_2.png"));
}

TEST_F(GoOutLayeTest, WorkPanelStartsTheWorkEventAndThenTheOutingDay) {
    enterMap();
    ASSERT_TRUE(press(6));
    ASSERT_NE(map->workPanel, nullptr);
    eng::Node* board = harness->findPicture("bg_work.png")[0];
    EXPECT_EQ(eng::Harness::centreOf(board), (eng::Vec2{320, 568}));
    const eng::Vec2 corner = board->convertToWorldSpace(eng::Vec2::ZERO);
    // The title centred over the panel, above the shift's terms.
    EXPECT_EQ(eng::Harness::centreOf(harness->findPicture("main_work_6.png")[0]),
              corner + eng::Vec2(board->getContentSize().width / 2, 262));
    EXPECT_EQ(eng::Harness::centreOf(harness->findPicture("button_startwork.png")[0]), corner + eng::Vec2(296, 88));
    EXPECT_EQ(eng::Harness::centreOf(harness->findPicture("button_cancel.png")[0]), corner + eng::Vec2(120, 88));
    screenshot("work-panel");

    ASSERT_TRUE(press(2)) << "the map still shows";
    EXPECT_EQ(manager->currentPlace, 6) << "the panel keeps the map's buttons from the finger";
    ASSERT_TRUE(harness->tapPicture("button_startwork.png"));
    EXPECT_EQ(eventOnStage(), 902);
    playEvents();
    expectOutingDay("work", 6, 0, 0);
}

TEST_F(GoOutLayeTest, CancelClosesTheWorkPanel) {
    enterMap();
    ASSERT_TRUE(press(4));
    ASSERT_TRUE(harness->tapPicture("button_cancel.png"));
    EXPECT_FALSE(shows("bg_work.png"));
    EXPECT_EQ(map->workPanel, nullptr);
    // Shows that the map's own buttons take presses again once the panel is gone.
    ASSERT_TRUE(press(1));
    EXPECT_EQ(eventOnStage(), 2001);
}

TEST_F(GoOutLayeTest, FinishedStoryEventRebuildsTheMap) {
    unsee(player->boPlayermodel, "400");
    unsee(player->boPlayermodel, "401");
    enterMap();
    ASSERT_EQ(map->background->getOpacity(), 255);
    ASSERT_TRUE(press(2));
    playEvents();
    // The old background had reached 255, so a lower value right after the event can only belong
    // to a fade that has started again.
    EXPECT_EQ(map->background->getOpacity(), 68) << "a new background fades in";
    EXPECT_FALSE(map->placeMenu->isEnabled());
    harness->advance(1.5);
    // Places 2 to 6 can offer work, which makes five badges. Event 401 comes before work at place
    // 2, so four are left until it has been seen.
    EXPECT_EQ(harness->findPicture("out_script_work.png").size(), 4u) << "place 2 still has 401 waiting";
    player->boPlayermodel.seenEvents.push_back("401");
    map->RefreshLayer();
    harness->advance(1.5);
    EXPECT_EQ(harness->findPicture("out_script_work.png").size(), 5u);
}

TEST_F(GoOutLayeTest, SidePanelSlidesInAndBack) {
    enterMap();
    ASSERT_TRUE(press(7));
    EXPECT_FALSE(map->placeMenu->isVisible());
    ASSERT_NE(map->dimLayer, nullptr);
    ASSERT_NE(map->moreMenu, nullptr);
    EXPECT_FALSE(map->moreMenu->isEnabled());
    harness->advance(0.5);
    EXPECT_TRUE(map->moreMenu->isEnabled());
    const float W = 640;
    const float h = BoPoint::addHeight();
    for (auto [frame, k] : {std::pair{"button_back_m.png", 1}, {"goout_s5.png", 2}, {"goout_s8.png", 5}}) {
        eng::Node* button = harness->findPicture(frame).at(0);
        const eng::Vec2 right = button->convertToWorldSpace({button->getContentSize().width, 0});
        EXPECT_FLOAT_EQ(right.x, W - 24) << frame;
        EXPECT_FLOAT_EQ(eng::Harness::centreOf(button).y, 60 + 120 * k + h) << frame;
    }
    screenshot("side-panel");
    ASSERT_TRUE(harness->tapPicture("button_back_m.png"));
    harness->advance(0.6);
    EXPECT_EQ(map->moreMenu, nullptr);
    EXPECT_EQ(map->dimLayer, nullptr);
    EXPECT_FALSE(shows("goout_s5.png"));
    EXPECT_TRUE(map->placeMenu->isVisible());
    ASSERT_TRUE(press(1));
    EXPECT_EQ(eventOnStage(), 2001);
}

TEST_F(GoOutLayeTest, MiniGamesAskForTheirPrice) {
    struct Case {
        const char* frame;
        int gold;
    };
    // Buying each game is tested with the game.
    for (const Case& c : {Case{"goout_s5.png", 299}, Case{"goout_s6.png", 99}, Case{"goout_s7.png", 199}}) {
        SCOPED_TRACE(std::string(c.frame) + " " + std::to_string(c.gold));
        // The player owns exactly the price. The alert must still come up, and the unchanged gold
        // shows that asking costs nothing.
        player->boPlayermodel.gold = c.gold;
        enterMap();
        ASSERT_TRUE(press(7));
        harness->advance(0.6);
        harness->audio().clearCalls();
        ASSERT_TRUE(harness->tapPicture(c.frame));
        EXPECT_TRUE(effectPlayed(1));
        bool alertOpen = false;
        for (eng::Node* child : map->getChildren()) alertOpen |= dynamic_cast<StoreAlert*>(child) != nullptr;
        EXPECT_TRUE(alertOpen);
        EXPECT_EQ(player->boPlayermodel.gold, c.gold);
    }
}

TEST_F(GoOutLayeTest, BackButtonGoesHomeAndTheMapStopsObserving) {
    enterMap();
    // Holds the display beyond the life of the map, so that its label can still be read after the
    // scene has changed.
    eng::RefPtr<GoldAndEnergy> hud(map->hud);
    player->boPlayermodel.gold = 1234;
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    EXPECT_EQ(hud->getGoldLabel()->getString(), "1234");
    ASSERT_TRUE(press(8));
    EXPECT_FALSE(map->placeMenu->isEnabled());
    // Together with the next wait this brackets the change of scene: it happens later than 1.4 and
    // no later than 1.6 seconds after the press.
    harness->advance(1.4);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getChildren().front(), map) << "still fading";
    harness->advance(0.2);
    eng::Node* top = eng::Director::getInstance()->getRunningScene()->getChildren().front();
    EXPECT_NE(dynamic_cast<MainLayer*>(top), nullptr);
    EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Tgoout_default.plist"));
    player->boPlayermodel.gold = 4321;
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    EXPECT_EQ(hud->getGoldLabel()->getString(), "1234") << "the map's display no longer listens";
    // The count of observers removed here is zero only if the display had already been taken off
    // before this call.
    EXPECT_EQ(eng::NotificationCenter::getInstance()->removeAllObservers(hud.get()), 0);
}

TEST_F(GoOutLayeTest, FirstGuidedVisitOffersOnlyThePark) {
    player->boPlayermodel.tutorialDone = 0;
    enterMap();
    // Button 5 is left out of the list because it is the one that stays, and it is pressed below.
    for (int button : {1, 2, 3, 4, 6, 7, 8}) EXPECT_FALSE(shows("goout_" + std::to_string(button) + ".png"));
    EXPECT_FALSE(shows("out_script_work.png"));
    ASSERT_TRUE(press(5));
    EXPECT_EQ(eventOnStage(), 4);
    playEvents();
    // The guided outing starts as a new mission with event 5, although no phone task is running.
    expectOutingDay("mission", 5, 0, 5);
}

TEST_F(GoOutLayeTest, SecondGuidedVisitPlaysItsEventsAndGoesHome) {
    player->boPlayermodel.tutorialDone = 0;
    // Four finished steps make this the second visit. The next one, guide5, must be recorded by
    // the time the events are over.
    manager->guideSteps = {"guide1", "guide2", "guide3", "guide4"};
    putScript(6, {"1,say,,,aside,走吧。", "2,fin"});
    enterMap();
    // Nothing has been pressed: on this visit entering the map is enough to start the event, and
    // the map's buttons stay disabled meanwhile.
    EXPECT_EQ(eventOnStage(), 6);
    EXPECT_TRUE(shows("bg_13.jpg"));
    for (eng::Node* item : map->placeMenu->getChildren())
        EXPECT_FALSE(static_cast<eng::MenuItem*>(item)->isEnabled()) << item->getTag();
    playEvents();
    EXPECT_EQ(manager->guideSteps.back(), "guide5");
    // The map leaves for home by itself, without a press on the back button, so the wait covers
    // the same fade of about one and a half seconds.
    harness->advance(1.6);
    eng::Node* top = eng::Director::getInstance()->getRunningScene()->getChildren().front();
    EXPECT_NE(dynamic_cast<MainLayer*>(top), nullptr);
}

// Checks nothing beyond entering; it saves a picture with the different states side by side: a
// story event waiting at place 5, a mission at 3, and a rest at 6, whose shift ended a minute ago.
TEST_F(GoOutLayeTest, Screenshots) {
    unsee(player->boPlayermodel, "801");
    runPhoneTask(3);
    setMission("DEnd%d", 6, now() - 60);
    enterMap();
    screenshot("map");
}

// A place whose chatter has nothing to pick from plays nothing, says so in the log, and the map
// stays as it was.
namespace {

struct EmptyCase {
    const char* name;
    TableRow row;  // the park's chatter row; no "bg" means the place has none
};

void PrintTo(const EmptyCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class GoOutEmptyChatter : public GoOutFixture, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(GoOutEmptyChatter, PicksNothingAndLogsIt) {
    Table& table = player->boStoremodel.feihuaTable;
    table.erase(table.begin());  // the park's row
    if (GetParam().row.contains("bg")) table.push_back(GetParam().row);
    enterMap();
    ASSERT_TRUE(press(1));
    harness->step();
    EXPECT_EQ(eventOnStage(), -1);
    EXPECT_TRUE(harness->logged("no chatter event at place 1"));
    EXPECT_FALSE(BoPoint::containWithVector("0", player->boPlayermodel.seenEvents)) << "an event 0 was played";
    harness->advance(1.0);
    EXPECT_TRUE(press(2)) << "the map still takes presses";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GoOutEmptyChatter,
    ::testing::Values(EmptyCase{"NoRow", {}},
                      EmptyCase{"EmptyCandidates", {{"bg", "1"}, {"event0", "2000"}, {"event1", ""}}},
                      EmptyCase{"RequirementUnmetAndNoFallback", {{"bg", "1"}, {"noble", "90"}, {"event1", "2001"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The map rebuilds itself after every chatter event; the player must still see one resource
// display, and only what she has earned.
class GoOutDisplayTest : public GoOutFixture {
protected:
    // Enters the map and plays one chatter event at the park, which rebuilds the map.
    void enterAndRebuild() {
        enterMap();
        ASSERT_TRUE(press(1));
        ASSERT_EQ(eventOnStage(), 2001);
        playEvents();
        harness->advance(1.5);
    }

    int displaysOnMap() const {
        const auto& children = map->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](eng::Node* child) {
            return dynamic_cast<GoldAndEnergy*>(child) != nullptr;
        }));
    }

    void changeResource() {
        eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
        harness->advance(0.5);  // the notices pop in
    }

    size_t notices(const char* title) const { return harness->findPicture(title).size(); }
};

TEST_F(GoOutDisplayTest, RebuildKeepsOneDisplayTheNewest) {
    enterAndRebuild();
    EXPECT_EQ(displaysOnMap(), 1);
    EXPECT_EQ(harness->findPicture("button_coin.png").size(), 1u);
    ASSERT_NE(map->hud, nullptr);
    EXPECT_EQ(map->hud->getParent(), map);
}

TEST_F(GoOutDisplayTest, LevelCrossedAfterRebuildIsGainedOnce) {
    enterAndRebuild();
    BoPlayerModel& p = player->boPlayermodel;
    p.experience = 30;  // level 2; level 3 needs 97
    changeResource();
    ASSERT_EQ(notices("pop_update.png"), 1u);
    EXPECT_EQ(p.level, 2);
    const int gold = p.gold;
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->advance(0.5);
    EXPECT_EQ(p.level, 2) << "a stale display gave a level she has not earned";
    EXPECT_EQ(notices("pop_update.png"), 0u);
    EXPECT_EQ(p.gold, gold + 400);
}

TEST_F(GoOutDisplayTest, RankReachedAfterRebuildIsAnnouncedAndPaidOnce) {
    enterAndRebuild();
    BoPlayerModel& p = player->boPlayermodel;
    const int gold = p.gold;
    p.popularity = 50;
    changeResource();
    EXPECT_EQ(notices("pop_newrank.png"), 1u);
    for (int tap = 0; tap < 3 && notices("pop_newrank.png") > 0; ++tap) {
        harness->tapPicture("pop_newrank.png");
        harness->advance(0.5);
    }
    EXPECT_EQ(p.popularityRank, 1);
    EXPECT_EQ(p.gold, gold + 500);
}

TEST_F(GoOutDisplayTest, LeavingTheMapTakesEveryPlateAlong) {
    enterAndRebuild();
    ASSERT_TRUE(press(8));
    harness->advance(0.7);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (eng::Node* plate : harness->findPicture("button_coin.png")) {
        const eng::Vec2 centre = eng::Harness::centreOf(plate);
        EXPECT_GT(centre.x, win.width) << "a resource display stayed on the screen";
    }
}
