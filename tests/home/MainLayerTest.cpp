#include "home/MainLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/BoPoint.h"
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "dressup/ChestLayer.h"
#include "eng/Director.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "home/EveryGift.h"
#include "home/MemoLayer.h"
#include "home/bolibao.h"
#include "story/EventLayer.h"
#include "story/FriendLayer.h"
#include "story/GoOutLaye.h"
#include "ui/StoreAlert.h"
#include "ui/playerModelSprite.h"

namespace {

// Ends at guide5 on purpose: entering with this list starts event 8, which then adds guide6.
const std::vector<std::string> kAllGuideSteps = {"guide1", "guide2", "guide3", "guide4", "guide5"};

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Searches only the direct children of the menu and returns the first match, or null. Buttons of
// the dress sub menu hang under the dress button, so they are found only when that sub menu is
// passed in.
eng::MenuItemSprite* buttonShowing(eng::Menu* menu, const std::string& picture) {
    for (eng::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<eng::MenuItemSprite*>(child);
        if (item && item->getNormalImage() && item->getNormalImage()->getPictureName() == picture) return item;
    }
    return nullptr;
}

// Any running action counts, a slide as much as a pulse, so ask only after the entry movements
// have ended.
bool pulsing(const eng::Node* node) { return node && node->getNumberOfRunningActions() > 0; }

}  // namespace

class MainLayerTest : public HubFixture {
protected:
    // Finds a button whether or not it is visible or enabled, so tests can query hidden ones. The
    // main menu must exist already, which is not so right after coming back from another scene.
    eng::MenuItemSprite* button(const std::string& picture) const { return buttonShowing(hub->getMainMenu(), picture); }

    // Only a StoreAlert placed directly on the hub is found; null means no notice is up.
    StoreAlert* notice() const {
        for (eng::Node* child : hub->getChildren())
            if (auto* alert = dynamic_cast<StoreAlert*>(child)) return alert;
        return nullptr;
    }

    // Searches all recorded effects, so a ring at any time since the recording began counts.
    bool ringing() const {
        const auto& effects = harness->audio().effectsPlayed();
        return std::any_of(effects.begin(), effects.end(),
                           [](const std::string& file) { return file.find("sound_9.mp3") != std::string::npos; });
    }

    // The phone value is the id of the event that the call plays, and condition is the id of an
    // event the player must have seen before this row can be drawn. Add rows before the hub
    // enters.
    void addPhoneRow(const std::string& phone, const std::string& condition) {
        player->boStoremodel.phoneTaskTable.push_back(
            eng::ValueMap{{"phone", phone}, {"place", "3"}, {"word", "去咖啡厅"}, {"condition", condition}});
    }

    // A new profile at the start of the guide, up to the guide box after event 1.
    void openGuideBox() {
        // The fixture's profile is past the opening. This must be reset before enterHub, because
        // the due guide step is chosen during entry.
        player->boPlayermodel.tutorialDone = 0;
        enterHub();
        playEvents();
        harness->advance(0.5);  // the panel pops in
    }
};

// ---- going out --------------------------------------------------------------------------------

struct OutfitCase {
    // Becomes part of the test name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    // In these three slots "0" means that nothing is worn there.
    const char* suit;
    const char* trouser;
    const char* jacket;
    bool dressed;
};

class GoOutTest : public MainLayerTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(GoOutTest, ADressOrTrousersWithAJacketMayGoOut) {
    const OutfitCase& c = GetParam();
    TextMap& outfit = player->boPlayermodel.outfit;
    outfit["psuit"] = c.suit;
    outfit["ptrouser"] = c.trouser;
    outfit["pjacket"] = c.jacket;
    enterHub();

    ASSERT_TRUE(harness->tapPicture("button_out.png"));
    harness->advance(1.6);  // the whole exit

    EXPECT_TRUE(contains(DesktopHost::getInstance().monitoredNames(), "waichu"));
    if (c.dressed) {
        // The hub has left the stage for the going-out map.
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        EXPECT_NE(dynamic_cast<GoOutLaye*>(running->getChildren().front()), nullptr);
    } else {
        ASSERT_NE(notice(), nullptr);
        EXPECT_TRUE(shows("bg_pop3.png"));
        ASSERT_FALSE(BoPoint::RB(9).empty());
        EXPECT_FALSE(harness->findText(BoPoint::RB(9)).empty());
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getChildren().front(), hub);
    }
}

// The trouser and jacket cases fail one at a time and pass together, which pins the rule to both
// pieces. The last case shows that a dress needs neither.
INSTANTIATE_TEST_SUITE_P(Outfits, GoOutTest,
                         ::testing::Values(OutfitCase{"Underwear", "0", "0", "0", false},
                                           OutfitCase{"TrousersWithoutJacket", "0", "1", "0", false},
                                           OutfitCase{"JacketWithoutTrousers", "0", "0", "6", false},
                                           OutfitCase{"TrousersAndJacket", "0", "1", "6", true},
                                           OutfitCase{"Dress", "78", "0", "0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- dressing up ------------------------------------------------------------------------------

// A gift of makeup is NEW on the makeup button, and looking at the makeup scene clears it.
TEST_F(MainLayerTest, NewMakeupIsMarkedOnItsButtonUntilTheMakeupSceneIsSeen) {
    manager->newMakeupBadge = true;
    enterHub();
    ASSERT_TRUE(harness->tapPicture("button_dress up.png"));
    harness->advance(0.6);
    const auto badges = harness->findPicture("img_new.png");
    ASSERT_EQ(badges.size(), 1u);
    const auto makeUp = harness->findPicture("button_make up.png");
    ASSERT_FALSE(makeUp.empty());
    EXPECT_LT(eng::Harness::centreOf(badges[0]).distance(eng::Harness::centreOf(makeUp[0])), 2)
        << "on the makeup button";
    ASSERT_TRUE(harness->tapPicture("button_make up.png"));
    harness->advance(0.5);
    EXPECT_FALSE(manager->newMakeupBadge) << "seen";
}

TEST_F(MainLayerTest, ASecondTapOnDressUpClosesTheSubMenu) {
    // This flag is what puts the img_new.png badge into the opened sub menu.
    manager->newClothesBadge = true;
    enterHub();

    ASSERT_TRUE(harness->tapPicture("button_dress up.png"));
    harness->advance(0.6);
    EXPECT_TRUE(hub->isDressMenuOpen());
    EXPECT_TRUE(shows("button_make up.png"));
    EXPECT_TRUE(shows("button_wardrobe.png"));
    EXPECT_TRUE(shows("img_new.png"));
    EXPECT_TRUE(contains(DesktopHost::getInstance().monitoredNames(), "huanzhuang"));

    ASSERT_TRUE(harness->tapPicture("button_dress up.png"));
    // One step is enough here: closing removes the sub menu at once, without waiting for a slide.
    harness->step();
    EXPECT_FALSE(hub->isDressMenuOpen());
    EXPECT_FALSE(shows("button_make up.png"));
    EXPECT_FALSE(shows("button_wardrobe.png"));
}

// The flag is a one-time request: the hub opens the sub menu on entry and clears it, so the next
// entry does not open it again.
TEST_F(MainLayerTest, AFriendsOpenDressMenuOpensTheSubMenuOnArrival) {
    manager->openDressMenu = true;
    enterHub();
    harness->advance(0.5);

    EXPECT_FALSE(manager->openDressMenu);
    EXPECT_TRUE(hub->isDressMenuOpen());
    EXPECT_TRUE(shows("button_wardrobe.png"));
}

TEST_F(MainLayerTest, ComingBackFromASceneFadesInBeforeTheHeroineSlidesIn) {
    manager->cameFromSubScene = true;
    enterHub();
    // enterHub has already advanced 0.6 s, and the menu is still not built. Code that touches the
    // main menu must allow for null during this time.
    EXPECT_EQ(hub->getMainMenu(), nullptr) << "the hub waits for its background";
    EXPECT_FALSE(shows("player.png"));

    harness->advance(1.0);
    ASSERT_NE(hub->getMainMenu(), nullptr);
    EXPECT_FALSE(manager->cameFromSubScene);
    // Exactly one picture, so the delayed entry must not add the heroine twice.
    ASSERT_EQ(harness->findPicture("player.png").size(), 1u);
    const eng::Vec2 place = eng::Harness::centreOf(harness->findPicture("player.png").front());
    EXPECT_NEAR(place.x, BoPoint::spIOS1(316, 450).x, 1.0);
}

// ---- phone calls ------------------------------------------------------------------------------

struct PhoneCase {
    const char* name;
    // Ids of the events already drawn. Three or more stop any further call.
    std::vector<std::string> inUse;
    // Set once a call has rung, and blocks further calls until the hub clears it again.
    bool noticeShown;
    bool rings;
};

class PhoneCallTest : public MainLayerTest, public ::testing::WithParamInterface<PhoneCase> {};

// A row can be drawn if its condition is among the seen events and its phone id is not yet in use.
// Row 530 needs event 500, so only 230 and 330 can ever come up here. A ring also needs fewer than
// three ids in use and no notice shown this round.
TEST_P(PhoneCallTest, RingsWhileFewerThanThreeAreDrawn) {
    const PhoneCase& c = GetParam();
    player->boPlayermodel.seenEvents = {"200", "300"};
    player->boPlayermodel.phoneTasksInUse = c.inUse;
    manager->phoneNoticeShown = c.noticeShown;
    addPhoneRow("230", "200");
    addPhoneRow("330", "300");
    addPhoneRow("530", "500");  // its event has not been seen
    enterHub();
    harness->advance(1.0);

    EXPECT_EQ(ringing(), c.rings);
    // The phone and the out button exclude each other: while a call waits, the out button is
    // hidden.
    EXPECT_EQ(hub->getPhoneItem()->isVisible(), c.rings);
    EXPECT_EQ(button("button_out.png")->isVisible(), !c.rings);
    if (!c.rings) {
        EXPECT_EQ(hub->getPendingPhoneEvent(), 0);
        // Without a ring nothing is drawn, so the list must stay exactly as it was.
        EXPECT_EQ(player->boPlayermodel.phoneTasksInUse, c.inUse);
        return;
    }
    // Fixed although calls are drawn from a list: in the one ringing case 330 is in use already,
    // which leaves 230 as the only candidate.
    EXPECT_EQ(hub->getPendingPhoneEvent(), 230);
    EXPECT_EQ(player->boPlayermodel.phoneTasksInUse.back(), "230");
    EXPECT_TRUE(manager->phoneNoticeShown);
}

INSTANTIATE_TEST_SUITE_P(Draws, PhoneCallTest,
                         ::testing::Values(PhoneCase{"ThreeDrawn", {"330", "630", "830"}, false, false},
                                           PhoneCase{"FourDrawn", {"330", "630", "830", "930"}, false, false},
                                           PhoneCase{"AlreadyShownThisRound", {}, true, false},
                                           PhoneCase{"AllCandidatesDrawn", {"230", "330"}, false, false},
                                           PhoneCase{"TwoDrawn", {"330", "630"}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainLayerTest, AnsweringThePhonePlaysItsEventThenOpensTheTasks) {
    player->boPlayermodel.seenEvents = {"200"};
    addPhoneRow("230", "200");
    enterHub();

    ASSERT_TRUE(harness->tapPicture("main_btn_iphnoe.png"));
    ASSERT_NE(EventLayer::onStage(), nullptr);
    EXPECT_EQ(EventLayer::onStage()->eventId, 230);
    // The phone is hidden and the pending id cleared as the event starts, not when it ends, so the
    // same call cannot be answered twice.
    EXPECT_FALSE(hub->getPhoneItem()->isVisible());
    EXPECT_EQ(hub->getPendingPhoneEvent(), 0);

    playEvents();
    EXPECT_TRUE(button("button_out.png")->isVisible());
    EXPECT_TRUE(button("button_out.png")->isEnabled());
    EXPECT_TRUE(button("button_dress up.png")->isEnabled());
    EXPECT_TRUE(hub->getMainMenu()->isEnabled());
    // The task list opens with a delay after the event, so the buttons are checked first.
    harness->advance(1.1);
    EXPECT_TRUE(shows("bg_staste.png")) << "the call opens the task list";
}

// ---- counters and offers ------------------------------------------------------------------------

TEST_F(MainLayerTest, TheFifthEntryAsksForAnInterstitialAndTheSixthDoesNot) {
    const char* request = "try to c2d_ShowInterstitialAd";
    std::vector<int> requests;
    // Creating the layer is enough to count as an entry. The fifth one logs the request and sets
    // the counter back to 0, and the sixth brings it to 1. The log count is a running total, which
    // is why the last two values are both 1.
    for (int entry = 1; entry <= 6; ++entry) {
        MainLayer::create();
        requests.push_back(logCount(request));
    }
    EXPECT_EQ(requests, (std::vector<int>{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(manager->adCounter, 1);
}

TEST_F(MainLayerTest, AProfileWithoutInterstitialsIsNeverAsked) {
    player->boPlayermodel.noInterstitialAds = 1;
    for (int entry = 1; entry <= 5; ++entry) MainLayer::create();
    EXPECT_EQ(logCount("try to c2d_ShowInterstitialAd"), 0);
    // For such a profile the counter does not move at all, so no request builds up in the
    // background.
    EXPECT_EQ(manager->adCounter, 0);
}

// This count is separate from adCounter. Entries one to four leave the flag set; the fifth clears
// it and starts the count again at 0.
TEST_F(MainLayerTest, EveryFifthEntryAllowsANewPhoneCall) {
    manager->phoneNoticeShown = true;
    for (int entry = 1; entry <= 4; ++entry) MainLayer::create();
    EXPECT_TRUE(manager->phoneNoticeShown);
    MainLayer::create();
    EXPECT_FALSE(manager->phoneNoticeShown);
    EXPECT_EQ(manager->hubVisitCount, 0);
}

struct GiftCase {
    const char* name;
    // Age of the last sign-in in seconds. The test turns -1 into a stored time of 0.
    int secondsSinceLast;  // -1: never collected
    // The host's answer to c2d_canEveryDay; a no overrules the time that has passed.
    bool hostAllows;
    bool offered;
};

class DailyGiftTest : public MainLayerTest, public ::testing::WithParamInterface<GiftCase> {};

// The gift is due after 86400 seconds, the full day included: 86399 gives no board and 86400 gives
// one. A player who has never collected gets it straight away, but in either case only if the host
// agrees.
TEST_P(DailyGiftTest, TheGiftIsOfferedOncePerDay) {
    const GiftCase& c = GetParam();
    BoPlayerModel& profile = player->boPlayermodel;
    profile.signInDays = 3;
    profile.lastSignInTime = c.secondsSinceLast < 0 ? 0 : BoPoint::getNowTime() - c.secondsSinceLast;
    DesktopHost::getInstance().setAnswer("c2d_canEveryDay", c.hostAllows);

    MainLayer* layer = MainLayer::create();
    const auto& children = layer->getChildren();
    // Counts the boards instead of looking for one, so a doubled board fails too.
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](eng::Node* child) { return dynamic_cast<EveryGift*>(child) != nullptr; }),
              c.offered ? 1 : 0);
    // The day count starts at 3 and is reset to 0 only for a first offer. HostSaysNoToANewPlayer
    // keeps the 3, so a refusal by the host must leave the profile untouched.
    EXPECT_EQ(profile.signInDays, c.secondsSinceLast < 0 && c.hostAllows ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(Days, DailyGiftTest,
                         ::testing::Values(GiftCase{"NeverCollected", -1, true, true},
                                           GiftCase{"CollectedASecondShortOfADay", 86399, true, false},
                                           GiftCase{"CollectedADayAgo", 86400, true, true},
                                           GiftCase{"HostSaysNo", 90000, false, false},
                                           GiftCase{"HostSaysNoToANewPlayer", -1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainLayerTest, FreeCoinsOfferOnlyWhatTheHostCanShow) {
    // This is the only answer the test sets, so the layer should show one offer and leave out the
    // other. The button that opens the layer depends on it as well.
    DesktopHost::getInstance().setAnswer("c2d_canshowOw", true);
    enterHub();

    ASSERT_TRUE(harness->tapPicture("main_btn_freecoin.png"));
    harness->step();
    EXPECT_TRUE(shows("freecoin_bg.png"));
    EXPECT_TRUE(shows("freecoin_btn_tast.png"));
    EXPECT_FALSE(shows("freecoin_btn_vcr.png"));

    ASSERT_TRUE(harness->tapPicture("freecoin_btn_tast.png"));
    EXPECT_EQ(logCount("c2d_showWhichQiang"), 1);
    // Taps a position instead of a picture to show that the layer keeps touches from the hub
    // below. If one got through, "waichu" would be reported.
    harness->tap({82, BoPoint::addHeight() + 64.0f});  // the out button, under the layer
    EXPECT_FALSE(contains(DesktopHost::getInstance().monitoredNames(), "waichu"));

    ASSERT_TRUE(harness->tapPicture("button_close.png"));
    EXPECT_FALSE(shows("freecoin_bg.png"));
}

TEST_F(MainLayerTest, WithoutAnOfferWallThereIsNoFreeCoinButton) {
    enterHub();
    EXPECT_FALSE(shows("main_btn_freecoin.png"));
    EXPECT_TRUE(shows("button_memo.png"));
}

TEST_F(MainLayerTest, GetInstanceIsTheLiveHubOrABareOne) {
    // Must come before enterHub: with no live hub the call still returns a usable object, though
    // one that is not on stage and lasts only until the next step.
    MainLayer* bare = MainLayer::GetInstance();
    ASSERT_NE(bare, nullptr);
    bare->mainMenuIn();  // a bare hub has nothing to slide, and must not fail
    harness->step();     // drops the bare hub

    enterHub();
    EXPECT_EQ(MainLayer::GetInstance(), hub);
}

// ---- the guided opening -------------------------------------------------------------------------

struct GuideCase {
    const char* name;
    // Guide steps already recorded when the hub enters.
    std::vector<std::string> steps;
    int event;  // 0: none
    // The step that the hub adds to the list as it starts the event.
    const char* key;
};

class GuideEntryTest : public MainLayerTest, public ::testing::WithParamInterface<GuideCase> {};

// The recorded steps decide what is due. An empty list starts event 1 and adds guide1; guide1 and
// guide2 lead to event 3 and guide3; all up to guide5 lead to event 8 and guide6. Other lists here
// start nothing and stay unchanged.
TEST_P(GuideEntryTest, TheDueGuideStepStartsOnEntry) {
    const GuideCase& c = GetParam();
    player->boPlayermodel.tutorialDone = 0;
    manager->guideSteps = c.steps;
    // Replaces the fixture's short script with one that stops at a spoken line, so the event is
    // still on stage when the checks run.
    if (c.event) putScript(c.event, {"1,say,0,,aside,一句旁白", "2,fin,0,,"});  // waits for a tap
    enterHub();

    // Holds for each case, even when no event is due: with the opening unfinished, these buttons
    // start out hidden.
    for (const char* hidden : {"button_out.png", "button_status.png", "button_memo.png", "button_dress up.png"})
        EXPECT_FALSE(button(hidden)->isVisible()) << hidden;
    if (c.event == 0) {
        EXPECT_EQ(EventLayer::onStage(), nullptr);
        EXPECT_EQ(manager->guideSteps, c.steps);
        return;
    }
    ASSERT_NE(EventLayer::onStage(), nullptr);
    EXPECT_EQ(EventLayer::onStage()->eventId, c.event);
    // The key is recorded when the event starts, so it is there although the event is still
    // playing.
    EXPECT_EQ(manager->guideSteps.back(), c.key);
    EXPECT_EQ(harness->findPicture("bg_1.jpg").size(), 2u) << "the background and the guide's cover";
}

INSTANTIATE_TEST_SUITE_P(Steps, GuideEntryTest,
                         ::testing::Values(GuideCase{"NewProfile", {}, 1, "guide1"},
                                           GuideCase{"BackFromTheWardrobe", {"guide1", "guide2"}, 3, "guide3"},
                                           GuideCase{"BackFromTheFirstOuting", kAllGuideSteps, 8, "guide6"},
                                           GuideCase{"StillOut", {"guide1", "guide2", "guide3"}, 0, ""},
                                           GuideCase{
                                               "AllDone", {"guide1", "guide2", "guide3", "guide5", "guide6"}, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainLayerTest, TheFirstGuideEventHidesTheHubUntilTheGift) {
    player->boPlayermodel.tutorialDone = 0;
    enterHub();
    EXPECT_FALSE(shows("player.png"));
    EXPECT_FALSE(shows("button_energy.png"));
    // The whole menu is hidden here, not just its single buttons.
    EXPECT_FALSE(hub->getMainMenu()->isVisible());
}

// The box shows the taps that are left: 3 at first, 1 after two taps. The third tap removes the
// box and brings up the gift panel.
TEST_F(MainLayerTest, TheGuideBoxOpensOnTheThirdTap) {
    openGuideBox();
    EXPECT_TRUE(shows("bg_pop4.png"));
    EXPECT_EQ(harness->findPicture("bg_1.jpg").size(), 1u) << "the cover is gone";
    EXPECT_FALSE(harness->findText("3").empty());

    for (int tap = 1; tap <= 2; ++tap) {
        ASSERT_TRUE(harness->tapPicture("button_prompt2.png"));
        harness->advance(0.2);
    }
    EXPECT_EQ(hub->getBoxTaps(), 2);
    EXPECT_FALSE(harness->findText("1").empty());
    // Two taps must not be enough: the gift panel is still absent and the box still there.
    EXPECT_FALSE(shows("pop_bg_event1.png"));
    EXPECT_TRUE(shows("bg_pop4.png"));

    ASSERT_TRUE(harness->tapPicture("button_prompt2.png"));
    harness->advance(0.5);
    EXPECT_TRUE(shows("pop_bg_event1.png"));
    EXPECT_FALSE(shows("bg_pop4.png"));
    EXPECT_FALSE(shows("button_prompt2.png"));
}

TEST_F(MainLayerTest, TheGuideGiftHandsOutTheDressAndShoesAndLeadsToTheWardrobe) {
    openGuideBox();
    for (int tap = 1; tap <= 3; ++tap) ASSERT_TRUE(harness->tapPicture("button_prompt2.png"));
    harness->advance(0.5);

    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    EXPECT_EQ(player->boPlayermodel.ownedShoe, (TextList{"6", "83"}));
    EXPECT_EQ(player->boPlayermodel.ownedSuit, (TextList{"0", "78"}));
    EXPECT_TRUE(hasGuideStep("guide2"));
    ASSERT_NE(EventLayer::onStage(), nullptr);
    EXPECT_EQ(EventLayer::onStage()->eventId, 2);
    playEvents();
    harness->advance(1.0);

    eng::MenuItemSprite* dress = button("button_dress up.png");
    EXPECT_TRUE(shows("player.png"));
    EXPECT_TRUE(dress->isVisible());
    EXPECT_TRUE(dress->isEnabled());
    EXPECT_TRUE(pulsing(dress));
    EXPECT_TRUE(shows("button_click me.png"));
    EXPECT_FALSE(button("button_out.png")->isVisible());

    ASSERT_TRUE(harness->tapPicture("button_dress up.png"));
    harness->advance(1.0);
    EXPECT_TRUE(hub->isDressMenuOpen());
    EXPECT_FALSE(shows("button_click me.png"));
    EXPECT_FALSE(dress->isEnabled());
    EXPECT_FALSE(pulsing(dress));
    ASSERT_NE(hub->getWardrobeItem(), nullptr);
    EXPECT_TRUE(pulsing(hub->getWardrobeItem()));
    EXPECT_TRUE(hub->getWardrobeItem()->isEnabled());
    EXPECT_FALSE(
        buttonShowing(dynamic_cast<eng::Menu*>(dress->getChildByTag(MainLayer::kDressMenuTag)), "button_make up.png")
            ->isEnabled());
}

TEST_F(MainLayerTest, AfterEventThreeOnlyTheOutButtonIsOffered) {
    player->boPlayermodel.tutorialDone = 0;
    // With these two steps recorded, entry starts event 3, which playEvents then finishes.
    manager->guideSteps = {"guide1", "guide2"};
    enterHub();
    playEvents();

    eng::MenuItemSprite* out = button("button_out.png");
    EXPECT_TRUE(out->isVisible());
    EXPECT_TRUE(out->isEnabled());
    EXPECT_TRUE(pulsing(out));
    EXPECT_TRUE(shows("button_click me.png"));
    // These buttons are hidden at this stage, not merely disabled as they are after event 8.
    for (const char* hidden : {"button_status.png", "main_btn_date.png", "button_memo.png", "button_dress up.png"})
        EXPECT_FALSE(button(hidden)->isVisible()) << hidden;
    EXPECT_EQ(harness->findPicture("bg_1.jpg").size(), 1u);
}

TEST_F(MainLayerTest, AfterEventEightOnlyTheTaskButtonWorks) {
    player->boPlayermodel.tutorialDone = 0;
    manager->guideSteps = kAllGuideSteps;
    enterHub();
    playEvents();

    eng::MenuItemSprite* tasks = button("button_memo.png");
    EXPECT_TRUE(tasks->isEnabled());
    EXPECT_TRUE(pulsing(tasks));
    // After event 8 the other buttons are back in view but must not react, so both properties are
    // checked.
    for (const char* shown : {"button_status.png", "main_btn_date.png", "button_out.png", "button_dress up.png"}) {
        EXPECT_TRUE(button(shown)->isVisible()) << shown;
        EXPECT_FALSE(button(shown)->isEnabled()) << shown;
    }
}

TEST_F(MainLayerTest, TheLastGuideEventEndsTheOpeningAndSaves) {
    player->boPlayermodel.tutorialDone = 0;
    manager->guideSteps = {"guide1", "guide2", "guide3", "guide4", "guide5", "guide6"};
    enterHub();
    ASSERT_EQ(EventLayer::onStage(), nullptr);

    hub->guideEnd();
    ASSERT_NE(EventLayer::onStage(), nullptr);
    EXPECT_EQ(EventLayer::onStage()->getLocalZOrder(), MainLayer::kGuideEndZ);
    playEvents();
    harness->advance(0.5);

    EXPECT_EQ(player->boPlayermodel.tutorialDone, 1);
    EXPECT_TRUE(WhyUserDefault::shared()->loadBool("playerInfo"));
    EXPECT_FALSE(harness->findText("升级后有新的服装解锁，快去看看吧").empty());
    for (const char* picture :
         {"button_out.png", "button_dress up.png", "button_status.png", "main_btn_date.png", "button_memo.png"})
        EXPECT_TRUE(button(picture)->isEnabled()) << picture;
    EXPECT_FALSE(pulsing(button("button_memo.png")));
    EXPECT_FLOAT_EQ(button("button_memo.png")->getScale(), 1.0f);
}

// What the player sees between a tap on the hub and the next scene: the hub leaves the way it came.
class HubExitTest : public HubFixture {
protected:
    template <class Layer>
    static bool running() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() && dynamic_cast<Layer*>(scene->getChildren().front());
    }

    eng::Node* shown(const std::string& picture) const {
        const auto found = harness->findPicture(picture);
        return found.empty() ? nullptr : found.front();
    }

    float xOf(const std::string& picture) const {
        eng::Node* node = shown(picture);
        return node ? eng::Harness::centreOf(node).x : NAN;
    }

    bool clicked() const {
        const auto& effects = harness->audio().effectsPlayed();
        return std::any_of(effects.begin(), effects.end(),
                           [](const std::string& f) { return f.find("sound_1.mp3") != std::string::npos; });
    }
};

TEST_F(HubExitTest, GoingOutSlidesEverythingAwayAndDimsBeforeTheMapReplacesTheHub) {
    player->boPlayermodel.outfit["psuit"] = "78";
    enterHub();
    harness->advance(0.5);  // the rank badge has faded in
    eng::Node* badge = shown("main_rank_1.png");
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->getOpacity(), 255);
    const float width = eng::Director::getInstance()->getWinSize().width;

    ASSERT_TRUE(harness->tapPicture("button_out.png"));
    EXPECT_FALSE(hub->getMainMenu()->isEnabled()) << "no second tap while the hub leaves";
    EXPECT_TRUE(running<MainLayer>());

    harness->advance(0.55);
    EXPECT_TRUE(running<MainLayer>());
    EXPECT_LT(xOf("button_out.png"), 0) << "the menu slid out";
    EXPECT_GT(xOf("button_dress up.png"), width);
    EXPECT_LT(xOf("button_energy.png"), 0) << "the resource display slid out";
    EXPECT_GT(xOf("button_coin.png"), width);
    EXPECT_EQ(badge->getOpacity(), 0);

    harness->advance(0.4);
    ASSERT_TRUE(running<MainLayer>());
    EXPECT_GT(hub->getModel()->getPositionX(), BoPoint::spIOS1(316, 450).x + 100) << "the heroine leaves";
    EXPECT_EQ(hub->getBackground()->getOpacity(), 255) << "the light stays until she has gone";

    harness->advance(0.15);
    EXPECT_NEAR(hub->getModel()->getPositionX(), BoPoint::spIOS1(width + 316, 450).x, 1);

    harness->advance(0.3);
    ASSERT_TRUE(running<MainLayer>());
    EXPECT_LT(hub->getBackground()->getOpacity(), 200) << "the background dims";
    EXPECT_GT(hub->getBackground()->getOpacity(), 68);

    harness->advance(0.15);
    EXPECT_TRUE(running<GoOutLaye>()) << "replaced once the exit is over, about 1.5 s after the tap";
}

TEST_F(HubExitTest, TheWardrobeClosesTheSubMenuAndSlidesTheMenuOutBeforeItOpens) {
    enterHub();
    ASSERT_TRUE(harness->tapPicture("button_dress up.png"));
    harness->advance(0.5);
    ASSERT_TRUE(harness->tapPicture("button_wardrobe.png"));
    EXPECT_FALSE(hub->isDressMenuOpen());
    EXPECT_EQ(hub->getDressItem()->getChildByTag(MainLayer::kDressMenuTag), nullptr);
    EXPECT_FALSE(hub->getMainMenu()->isEnabled());

    harness->advance(0.3);
    ASSERT_TRUE(running<MainLayer>());
    EXPECT_LT(xOf("button_out.png"), 82) << "the menu is on its way out";

    harness->advance(0.15);
    EXPECT_TRUE(running<ChestLayer>());
}

TEST_F(HubExitTest, TheDateButtonClicksAsItOpensTheFriends) {
    enterHub();
    harness->audio().clearCalls();
    ASSERT_TRUE(harness->tapPicture("main_btn_date.png"));
    harness->step();
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(running<FriendLayer>());
}

// A button whose effect takes time starts it once, however quickly it is tapped again.
class RepeatedTapTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        DesktopHost::getInstance().setAnswer("c2d_canEveryDay", false);
    }

    int panelsOnHub() const {
        const auto& children = hub->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [](eng::Node* c) { return dynamic_cast<MemoLayer*>(c) != nullptr; }));
    }

    // Two taps on the same spot, three frames apart.
    void doubleTap(const std::string& picture) {
        const auto found = harness->findPicture(picture);
        ASSERT_FALSE(found.empty()) << picture;
        const eng::Vec2 spot = eng::Harness::centreOf(found.front());
        harness->tap(spot);
        harness->step();
        harness->tap(spot);
    }
};

TEST_F(RepeatedTapTest, TwoQuickTapsOnStatusOpenOnePanel) {
    enterHub();
    harness->advance(1.0);
    doubleTap("button_status.png");
    harness->advance(1.5);
    EXPECT_EQ(panelsOnHub(), 1);
    ASSERT_TRUE(harness->tapPicture("button_back_m.png"));
    harness->advance(1.5);
    EXPECT_EQ(panelsOnHub(), 0) << "a second panel stayed over the hub";
    // The menu is back, and the button works again.
    ASSERT_TRUE(harness->tapPicture("button_status.png"));
    harness->advance(1.5);
    EXPECT_EQ(panelsOnHub(), 1);
}

TEST_F(RepeatedTapTest, StatusThenTasksAtOnceOpensOnlyTheFirst) {
    enterHub();
    harness->advance(1.0);
    const eng::Vec2 tasks = eng::Harness::centreOf(harness->findPicture("button_memo.png").front());
    ASSERT_TRUE(harness->tapPicture("button_status.png"));
    harness->tap(tasks);
    harness->advance(1.5);
    EXPECT_EQ(panelsOnHub(), 1);
    EXPECT_TRUE(harness->findPicture("bg_staste.png").empty()) << "the task list slid in over the status panel";
}
