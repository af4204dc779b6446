#include "story/FriendLayer.h"

#include <functional>

#include "FriendFixture.h"
#include "eng/ProgressTimer.h"
#include "ui/StoreAlert.h"

namespace {

// What friend row 0 shows: full hearts, the bar's percentage (-1: no bar), portrait, buttons.
struct RowCase {
    const char* name;
    const char* affinity;
    const char* state;
    int fullHearts;
    float barPercent;
    const char* portrait;  // null: none
    bool gift;
};

// The defaults mean "not found": a row without a bar keeps -1, and one without a portrait keeps an
// empty name.
struct RowView {
    int fullHearts = 0, emptyHearts = 0;
    float barPercent = -1;
    std::string portrait;
    int giftButtons = 0;
};

RowView viewOfRow(const FriendLayer* friends, int row) {
    RowView view;
    for (eng::Node* child : friends->friendBoard->getChildren()) {
        const float y = child->getPosition().y;
        const std::string picture = child->getPictureName();
        if (auto* bar = dynamic_cast<eng::ProgressTimer*>(child)) {
            if (y == 747 - 136 * row) view.barPercent = bar->getPercentage();
        } else if (y == 747 - 136 * row) {
            view.fullHearts += picture == "img_heart_2.png";
            view.emptyHearts += picture == "img_heart_1.png";
        } else if (y == 780 - 136 * row) {
            view.portrait = picture;
        } else if (y == 0 && dynamic_cast<eng::Menu*>(child) && child != friends->dateMenu) {
            for (eng::Node* item : child->getChildren()) view.giftButtons += item->getTag() == row;
        }
    }
    return view;
}

}  // namespace

class FriendRow : public FriendFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(FriendRow, ShowsHeartsPortraitAndButtons) {
    const RowCase& c = GetParam();
    // Affinity and state are stored as text, and both must be set before the scene is entered.
    player->boPlayermodel.npcAffinity[0] = c.affinity;
    player->boPlayermodel.friendStates[0] = c.state;
    enterFriends();
    const RowView view = viewOfRow(friends, 0);
    // The ten empty hearts stay whatever the affinity is; full hearts are counted separately and
    // do not replace them.
    EXPECT_EQ(view.emptyHearts, 10);
    EXPECT_EQ(view.fullHearts, c.fullHearts);
    EXPECT_NEAR(view.barPercent, c.barPercent, 0.01);
    EXPECT_EQ(view.portrait, c.portrait ? c.portrait : "");
    // The portrait and the date button come together: a row that is not yet a friend has neither.
    EXPECT_EQ(dateButton(0) != nullptr, c.portrait != nullptr);
    EXPECT_EQ(view.giftButtons, c.gift ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Affinity, FriendRow,
                         ::testing::Values(RowCase{"NotAFriend", "0", "0", 0, 0, nullptr, false},
                                           RowCase{"Nine", "9", "0", 0, 90, "img_npc2_a.png", false},
                                           RowCase{"TenOffersFirstGift", "10", "0", 1, 0, "img_npc2_a.png", true},
                                           RowCase{"FirstGiftTaken", "10", "1", 1, 0, "img_npc2_a.png", false},
                                           RowCase{"OneFifty", "150", "4", 5, 0, "img_npc2_a.png", true},
                                           RowCase{"OneFiftyOne", "151", "5", 5, 1.0f / 60 * 100, "img_npc2_b.png",
                                                   false},
                                           RowCase{"FiveFortyNine", "549", "9", 9, 99, "img_npc2_b.png", false},
                                           RowCase{"FiveFifty", "550", "9", 10, -1, "img_npc2_b.png", true},
                                           RowCase{"TenthGiftOffered", "560", "9", 10, -1, "img_npc2_b.png", true},
                                           RowCase{"AllGiftsTaken", "560", "10", 10, -1, "img_npc2_b.png", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- becoming a friend ------------------------------------------------------------------------

struct UnlockCase {
    const char* name;
    int row;
    // Runs on the new-game profile before the scene is entered, since entering is what turns a row
    // into a friend.
    std::function<void(BoPlayerModel&)> arrange;
    bool unlocked;
};

class FriendUnlock : public FriendFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(FriendUnlock, FollowsTheStoryAndTheProfile) {
    const UnlockCase& c = GetParam();
    c.arrange(player->boPlayermodel);
    enterFriends();
    // Affinity doubles as the friend flag: "0" is locked, and unlocking raises it to "1", which
    // also brings the date button.
    EXPECT_EQ(player->boPlayermodel.npcAffinity[c.row], c.unlocked ? "1" : "0");
    EXPECT_EQ(dateButton(c.row) != nullptr, c.unlocked);
}

INSTANTIATE_TEST_SUITE_P(Rows, FriendUnlock,
                         ::testing::Values(UnlockCase{"FirstAfterEvent200", 0,
                                                      [](BoPlayerModel& p) { p.seenEvents.push_back("200"); }, true},
                                           UnlockCase{"FirstLockedBefore", 0, [](BoPlayerModel&) {}, false},
                                           UnlockCase{"DeanNeedsHisSwitch", 3,
                                                      [](BoPlayerModel& p) { p.seenEvents.push_back("500"); }, false},
                                           UnlockCase{"DeanUnlocked", 3,
                                                      [](BoPlayerModel& p) {
                                                          p.seenEvents.push_back("500");
                                                          p.deanUnlocked = 1;
                                                      },
                                                      true},
                                           UnlockCase{"FifthNeedsLevelFive", 4,
                                                      [](BoPlayerModel& p) {
                                                          p.seenEvents.push_back("600");
                                                          p.level = 4;
                                                      },
                                                      false},
                                           UnlockCase{"FifthAtLevelFive", 4,
                                                      [](BoPlayerModel& p) {
                                                          p.seenEvents.push_back("600");
                                                          p.level = 5;
                                                      },
                                                      true},
                                           UnlockCase{"LastAlwaysAFriend", 5,
                                                      [](BoPlayerModel& p) { p.npcAffinity[5] = "0"; }, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FriendFixture, FirstVisitExplainsDatesOnce) {
    // The fixture marks this hint as seen; erasing the flag restores a true first visit.
    player->boPlayermodel.firstTimeFlags.erase("fisttyue");
    enterFriends();
    EXPECT_EQ(harness->findText("和好友约会获得好感度可得到特殊礼物哦").size(), 1u);
    // The flag is looked up in the save, not just in memory, so the hint would stay away after a
    // restart too.
    EXPECT_EQ(saved().firstTimeFlags["fisttyue"], "1");
    enterFriends();
    EXPECT_TRUE(harness->findText("和好友约会获得好感度可得到特殊礼物哦").empty());
}

// ---- rating -----------------------------------------------------------------------------------

struct RatingCase {
    const char* name;
    TableRow row;
    int level, noble;
    int stars, eventId;
};

class DateRating : public FriendFixture, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(DateRating, TierFollowsStyleAndLevel) {
    const RatingCase& c = GetParam();
    // The row of another friend comes first, so a lookup that ignored the npc column would pick
    // the wrong one and fail.
    player->boStoremodel.noTaskTalkTable = {{{"npc", "3"}, {"number", "1"}},  // another friend's row
                                            c.row};
    player->boPlayermodel.level = c.level;
    player->boPlayermodel.styleNoble = c.noble;
    FriendLayer* layer = FriendLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTalkEventID(2), c.eventId);
    EXPECT_EQ(layer->dateStars, c.stars);
    // The background is taken from the row's number column, 9 in tasteRow.
    EXPECT_EQ(layer->dateBackground, 9);
}

static TableRow tasteRow(const char* noble3, const char* noble2) {
    return {{"npc", "2"},  {"number", "9"}, {"add", "2"},    {"noble3", noble3}, {"noble2", noble2},
            {"sexy3", ""}, {"csv3", "903"}, {"csv2", "902"}, {"csv1", "901"}};
}

INSTANTIATE_TEST_SUITE_P(Boundaries, DateRating,
                         ::testing::Values(RatingCase{"NoRequirementIsThreeStars", tasteRow("", ""), 3, 0, 3, 903},
                                           RatingCase{"ThreeStarsAtLevelTimesAdd", tasteRow("20", "10"), 3, 26, 3, 903},
                                           RatingCase{"OneBelowThreeStars", tasteRow("20", "10"), 3, 25, 2, 902},
                                           RatingCase{"TwoStarsAddLevelOnly", tasteRow("20", "10"), 3, 13, 2, 902},
                                           RatingCase{"OneBelowTwoStars", tasteRow("20", "10"), 3, 12, 1, 901}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FriendFixture, RatingDrawsAmongCandidatesOfTheTier) {
    // The row has no style columns, so the three-star list applies. The pick among its two ids is
    // random, and either one is accepted.
    player->boStoremodel.noTaskTalkTable = {{{"npc", "7"}, {"number", "2"}, {"csv3", "3071|3072"}}};
    FriendLayer* layer = FriendLayer::create();
    const int id = layer->getTalkEventID(1);  // the last friend's date button
    EXPECT_TRUE(id == 3071 || id == 3072) << id;
    EXPECT_EQ(layer->dateBackground, 2);
}

// The rating's confirm leaves for the hub at once: a popularity rank it reaches is announced on
// the hub and paid once.
TEST_F(FriendFixture, RankReachedByADateRatingIsAnnouncedOnTheHubAndPaidOnce) {
    DesktopHost::getInstance().setAnswer("c2d_canEveryDay", "0");
    BoPlayerModel& p = player->boPlayermodel;
    p.popularity = 48;  // every rating pays at least 2: rank 1, worth 500 gold and 2 energy
    enterFriends();
    tapNode(dateButton(5));
    tapNode(popupButton("friend_btn_date.png"));
    playEvents();
    harness->advance(1.5);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->step();
    ASSERT_TRUE(hubOnStage());
    const int gold = p.gold;
    const int energy = p.energy;
    harness->advance(3.0);  // the hub fades in and builds its display
    EXPECT_EQ(count("pop_newrank.png"), 1) << "the rank reached by the date was not announced";
    for (int tap = 0; tap < 3 && shows("pop_newrank.png"); ++tap) {
        harness->tapPicture("pop_newrank.png");
        harness->advance(0.6);
    }
    EXPECT_EQ(p.popularityRank, 1);
    EXPECT_EQ(p.gold, gold + 500);
    EXPECT_EQ(p.energy, energy + 2);
    EXPECT_EQ(saved().popularityRank, 1);
}

TEST_F(FriendFixture, FriendWithoutDateGivesNoEvent) {
    // A lone separator splits into empty pieces, which must give 0, the value for no event, like a
    // friend missing from the table.
    player->boStoremodel.noTaskTalkTable = {{{"npc", "7"}, {"number", "2"}, {"csv3", "|"}}};
    FriendLayer* layer = FriendLayer::create();
    EXPECT_EQ(layer->getTalkEventID(2), 0);  // no row
    EXPECT_EQ(layer->getTalkEventID(1), 0);  // an empty list
}

// ---- a date -----------------------------------------------------------------------------------

TEST_F(FriendFixture, DateWithoutEnergyIsRefused) {
    // One short of the 3 energy a date costs.
    player->boPlayermodel.energy = 2;
    enterFriends();
    tapNode(dateButton(5));
    EXPECT_TRUE(harness->logged("没体力约会呗"));
    EXPECT_EQ(player->boPlayermodel.energy, 2);
    EXPECT_FALSE(shows("friend_pop_1.png"));
    // The date menu is locked while the pop-up is open; a refusal opens none, so the list must
    // stay usable.
    EXPECT_TRUE(friends->dateMenu->isEnabled());
    bool notice = false;
    for (eng::Node* child : friends->getChildren()) notice = notice || dynamic_cast<StoreAlert*>(child);
    EXPECT_TRUE(notice);
}

TEST_F(FriendFixture, PopupCloseAndGoHome) {
    enterFriends();
    tapNode(dateButton(5));
    ASSERT_TRUE(shows("friend_pop_1.png"));
    EXPECT_TRUE(shows("player.png")) << "she stands beside the friend in the offer";
    EXPECT_FALSE(friends->dateMenu->isEnabled());
    screenshot("popup");
    ASSERT_TRUE(harness->tapPicture("button_close.png"));
    EXPECT_FALSE(shows("friend_pop_1.png"));
    EXPECT_FALSE(shows("player.png"));
    EXPECT_TRUE(friends->dateMenu->isEnabled());

    tapNode(dateButton(5));
    tapNode(popupButton("friend_btn_gohome.png"));
    EXPECT_TRUE(manager->openDressMenu);
    harness->advance(3.0);
    ASSERT_TRUE(hubOnStage());
    EXPECT_TRUE(MainLayer::GetInstance()->isDressMenuOpen());
    EXPECT_EQ(player->boPlayermodel.energy, 10);
}

TEST_F(FriendFixture, BackGoesHome) {
    enterFriends();
    ASSERT_TRUE(harness->tapPicture("friend_btn_back.png"));
    harness->step();
    EXPECT_TRUE(effectPlayed(7));
    EXPECT_TRUE(hubOnStage());
    EXPECT_FALSE(manager->openDressMenu);
}

// A date of the first friend with the last 3 energy: the event's heart row lifts affinity past the
// first step, the rating pays popularity, and the next visit offers the first gift.
TEST_F(FriendFixture, DateFromStartToGift) {
    BoPlayerModel& p = player->boPlayermodel;
    p.energy = 3;
    p.npcAffinity[0] = "8";
    p.level = 1;  // the first friend's two stars need noble 5 + 1, three stars 10 + 1 × 1
    p.styleNoble = 6;
    const int popularity = p.popularity;
    // The heart row's second number, 2, is the friend in row 0, and 3022 is that friend's two-star
    // event, so 8 + 3 = 11 passes the step at 10.
    putScript(3022, {"1,heart,,,3|2", "2,fin"});
    enterFriends();
    tapNode(dateButton(0));
    ASSERT_TRUE(shows("friend_pop_2.png"));
    tapNode(popupButton("friend_btn_date.png"));
    EXPECT_FALSE(shows("friend_pop_2.png"));
    // The cost is taken as the date starts, before its event has played.
    EXPECT_EQ(p.energy, 0);
    EXPECT_EQ(friends->dateStars, 2);
    ASSERT_NE(EventLayer::onStage(), nullptr);
    EXPECT_EQ(EventLayer::onStage()->eventId, 3022);
    harness->advance(1.0);
    EXPECT_TRUE(shows("bg_3.jpg"));
    playEvents();
    EXPECT_EQ(p.npcAffinity[0], "11");
    harness->advance(1.5);
    EXPECT_TRUE(shows("judge_bg.png"));
    EXPECT_EQ(count("judge_btn_star.png"), 2);
    EXPECT_TRUE(shows("judge_word_2.png"));
    EXPECT_TRUE(shows("judge_btn_up2.png"));
    screenshot("rating");
    // Hidden under the date, the back button must not answer.
    harness->tap({640 - 90, 1136 - 40});
    EXPECT_FALSE(hubOnStage());
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->step();
    EXPECT_TRUE(hubOnStage());
    // The popularity must be both in memory and in the save once the rating is confirmed.
    EXPECT_EQ(p.popularity, popularity + 6);
    EXPECT_EQ(saved().popularity, popularity + 6);
    EXPECT_EQ(saved().npcAffinity[0], "11");

    enterFriends();
    EXPECT_EQ(viewOfRow(friends, 0).giftButtons, 1);
    screenshot("list");
    // The badge is cleared first, so that finding it set later can be put down to the gift.
    manager->newClothesBadge = false;
    const size_t hair = p.ownedHair.size();
    ASSERT_TRUE(harness->tapPicture("button_friend gift.png"));
    EXPECT_TRUE(harness->logged("这里的tag是多少0"));
    ASSERT_EQ(p.ownedHair.size(), hair + 1);
    EXPECT_EQ(p.ownedHair.back(), "10");
    EXPECT_EQ(p.friendStates[0], "1");
    EXPECT_TRUE(manager->newClothesBadge);
    EXPECT_EQ(saved().friendStates[0], "1");
    EXPECT_TRUE(shows("fgift1.png"));
    harness->advance(1.0);
    EXPECT_EQ(viewOfRow(friends, 0).giftButtons, 0) << "the next step (30) is not reached";
    EXPECT_EQ(viewOfRow(friends, 0).fullHearts, 1);
}

TEST_F(FriendFixture, LastFriendsGiftGoesToItsList) {
    BoPlayerModel& p = player->boPlayermodel;
    // Affinity is past the last step with nine gifts taken, so the tenth is on offer. It lands
    // among the suits, whereas the first friend's first gift above went to the hair list.
    p.npcAffinity[5] = "600";
    p.friendStates[5] = "9";
    enterFriends();
    const size_t suits = p.ownedSuit.size();
    ASSERT_TRUE(harness->tapPicture("button_friend gift.png"));
    ASSERT_EQ(p.ownedSuit.size(), suits + 1);
    EXPECT_EQ(p.ownedSuit.back(), "39");
    EXPECT_EQ(p.friendStates[5], "10");
    EXPECT_TRUE(shows("fgift60.png"));
    harness->advance(1.0);
    EXPECT_EQ(viewOfRow(friends, 5).giftButtons, 0);
}
