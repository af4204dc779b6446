#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "EventFixture.h"
#include "core/BoPoint.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "story/NpcSprite.h"
#include "ui/playerModelSprite.h"

namespace {

// Thirty and sixteen different characters, so a wrong cut shows.
const std::string kThirty = "春眠不觉晓处处闻啼鸟夜来风雨声花落知多少床前明月光疑是地上霜";
// Sixteen is one more than a full line of fifteen, so this paragraph leaves a second line of a
// single character.
const std::string kSixteen = "举头望明月低头思故乡白日依山尽黄";

// Cuts by bytes, three to a character, so it is right only for text made of three-byte UTF-8
// characters such as the two constants above: 15 characters are 45 bytes.
std::string firstCharacters(const std::string& text, size_t count) { return text.substr(0, count * 3); }

// Counts duplicates, which lets a test tell an entry added once from one added twice.
int count(const TextList& list, const std::string& value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

}  // namespace

class EventLayerTest : public EventFixture {};

TEST_F(EventLayerTest, HeaderLineCostsHalfASecondThenRowTwoRuns) {
    start(9001, {"序号,命令,跳转,备注,参数1,参数2,参数3,参数4", "2,coins,,,5", "3,fin"});
    // The header row holds the script for 30 frames: after 29 nothing is paid, and the next frame
    // runs row 2.
    frames(29);
    EXPECT_EQ(player->boPlayermodel.gold, 0);
    frames(1);
    EXPECT_EQ(player->boPlayermodel.gold, 5);
    seconds(1.6);
    EXPECT_EQ(host->finished, std::vector<int>{9001});
    EXPECT_EQ(EventLayer::onStage(), nullptr);
}

TEST_F(EventLayerTest, OneSentenceSayEndsWithOneTap) {
    EventLayer* event = start(9002, {"1,say,,,1,你好呀", "2,coins,,,5", "3,fin"});
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->textBox->isVisible());
    EXPECT_EQ(event->textLabel->getString(), "你好呀");
    EXPECT_TRUE(event->namePlate1->isVisible());
    EXPECT_EQ(event->nameLabel1->getString(), "小美");
    // The tap ends row 1 and row 2 pays within the same tap, so no time has to pass before the
    // gold is checked.
    tap(event->textBox);
    EXPECT_EQ(player->boPlayermodel.gold, 5);
}

TEST_F(EventLayerTest, SayShowsEverySentenceWithTheHeroineNameFilledIn) {
    // A bar splits the text into sentences shown one tap at a time, and $myname becomes the
    // heroine's name. Gold still at 0 after the first tap shows that the row waits for its last
    // sentence.
    EventLayer* event = start(9003, {"1,say,,,aside,天亮了|$myname醒来", "2,coins,,,5", "3,fin"});
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->textLabel->getString(), "天亮了");
    tap(event->textBox);
    EXPECT_EQ(event->textLabel->getString(), "小美醒来");
    EXPECT_EQ(player->boPlayermodel.gold, 0);
    tap(event->textBox);
    EXPECT_EQ(player->boPlayermodel.gold, 5);
}

TEST_F(EventLayerTest, SpeakerCodeChoosesPlateNameAndPortrait) {
    struct Case {
        std::string code;
        bool leftPlate, rightPlate;
        std::string name;  // on the shown plate
        bool portrait;
    };
    const std::vector<Case> cases = {
        {"aside", false, false, "", false},  {"1", true, false, "小美", false}, {"3", false, true, "名字12", false},
        {"7", false, true, "名字16", false}, {"8", false, false, "", true},     {"0", false, true, "", false},
        {"路人", false, true, "", false},
    };
    std::vector<std::string> script;
    for (size_t n = 0; n < cases.size(); ++n)
        script.push_back(std::to_string(n + 1) + ",say,,," + cases[n].code + ",话");
    script.push_back("99,fin");
    EventLayer* event = start(9004, script);
    ASSERT_NE(event, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(event->namePlate1->isVisible(), c.leftPlate);
        EXPECT_EQ(event->namePlate2->isVisible(), c.rightPlate);
        if (c.leftPlate) { EXPECT_EQ(event->nameLabel1->getString(), c.name); }
        if (c.rightPlate) { EXPECT_EQ(event->nameLabel2->getString(), c.name); }
        EXPECT_EQ(event->textBox->getChildByTag(66) != nullptr, c.portrait);
        // A portrait line narrows the text; every other line has the whole box.
        EXPECT_EQ(event->textLabel->getDimensions().width, c.portrait ? 344 : 506);
        EXPECT_EQ(event->textLabel->getPosition(), c.portrait ? eng::Vec2(273, 117) : eng::Vec2(128, 120));
        tap(event->textBox);
    }
    EXPECT_EQ(host->finished, std::vector<int>{9004});
}

TEST_F(EventLayerTest, TapWhileSceneOrMoveRunsDoesNothing) {
    EventLayer* event = start(9005, {"1,say,,,1,走吧", "2,scene,,,park", "3,in,,,,2,3,right", "4,move,,,right,center",
                                     "5,coins,,,7", "6,fin"});
    ASSERT_NE(event, nullptr);
    tap(event->textBox);
    ASSERT_EQ(event->cursor, 2);
    frames(10);
    tap(event->textBox);  // during the fade-in
    EXPECT_EQ(event->cursor, 2);
    EXPECT_EQ(event->textLabel->getString(), "");
    seconds(1.0);
    ASSERT_EQ(event->cursor, 3);  // the friend walks in
    seconds(0.5);
    ASSERT_EQ(event->cursor, 4);
    tap(event->textBox);  // during the move
    EXPECT_EQ(event->cursor, 4);
    EXPECT_EQ(player->boPlayermodel.gold, 0);
    seconds(0.5);
    EXPECT_EQ(event->cursor, 5);
    ASSERT_NE(event->npc, nullptr);
    EXPECT_FLOAT_EQ(event->npc->getPositionX(), 300);
    EXPECT_EQ(event->background->getPictureName(), "bg_park.jpg");
}

TEST_F(EventLayerTest, PenaltiesNeverPushAPositiveValueBelowOne) {
    struct Case {
        int old, amount, expected;
    };
    for (const Case& c : std::vector<Case>{{3, -5, 1}, {0, -5, 0}, {-2, 5, 3}, {-2, -1, 0}, {10, -3, 7}, {1, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.old) + " + " + std::to_string(c.amount));
        player->boPlayermodel.popularity = c.old;
        start(9006, {"1,popular,,," + std::to_string(c.amount), "2,fin"});
        seconds(2);
        EXPECT_EQ(player->boPlayermodel.popularity, c.expected);
    }
    EXPECT_EQ(host->finished.size(), 6u);
}

TEST_F(EventLayerTest, PopularityIconShowsTheDirectionOfTheChange) {
    EventLayer* event =
        start(9007, {"1,popular,,,-4", "2,say,,,aside,降", "3,popular,,,4", "4,say,,,aside,升", "5,fin"});
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->popularityIcon->getPictureName(), "img_popularity_decrease.png");
    EXPECT_TRUE(event->popularityIcon->isVisible());
    seconds(1.0);
    EXPECT_FALSE(event->popularityIcon->isVisible());
    tap(event->textBox);
    EXPECT_EQ(event->popularityIcon->getPictureName(), "img_popularity_add.png");
    // A second flight starts whole again, from where a rising flight starts.
    EXPECT_EQ(event->popularityIcon->getOpacity(), 255);
    EXPECT_FLOAT_EQ(event->popularityIcon->getScale(), 1);
    EXPECT_EQ(event->popularityIcon->getPosition(), BoPoint::spIOS1(480, 200));
    seconds(1.5);
    EXPECT_FALSE(event->popularityIcon->isVisible());
    EXPECT_EQ(event->popularityIcon->getPosition(), BoPoint::spIOS1(480, 480));
    EXPECT_FLOAT_EQ(event->popularityIcon->getScale(), 0.8f);
}

TEST_F(EventLayerTest, HeartsGoToTheFriendAndMarkTheTaskOnce) {
    TextList& affinity = player->boPlayermodel.npcAffinity;
    affinity[2] = "5";
    affinity[3] = "1";
    EventLayer* event = start(9008, {"1,heart,,,-2|5", "2,say,,,aside,嗯", "3,heart,,,3|4", "4,heart,,,3|4", "5,fin"});
    ASSERT_NE(event, nullptr);
    seconds(1.0);
    EXPECT_EQ(affinity[3], "1");
    EXPECT_EQ(count(player->boPlayermodel.taskFlags, "10"), 0);
    tap(event->textBox);
    seconds(3.5);
    EXPECT_EQ(affinity[2], "11");
    EXPECT_EQ(count(player->boPlayermodel.taskFlags, "10"), 1);
    EXPECT_EQ(host->finished, std::vector<int>{9008});
}

TEST_F(EventLayerTest, EnergyAndCoinsAreAddedAndAnnounced) {
    player->boPlayermodel.energy = 10;
    player->boPlayermodel.maxEnergy = 10;
    start(9009, {"1,energy,,,6", "2,coins,,,-30", "3,fin"});
    // The gain goes past the maximum of 10: an event's energy is not capped by maxEnergy.
    EXPECT_EQ(player->boPlayermodel.energy, 16);
    seconds(1.5);
    EXPECT_EQ(player->boPlayermodel.gold, -30);  // gold has no bound here
    seconds(1.0);
    EXPECT_EQ(host->finished, std::vector<int>{9009});
}

// Stored values and script amounts can each be any int; their sum stops at the end of int.
TEST_F(EventLayerTest, RewardsAtTheEndsOfIntNeitherWrapNorReachNobody) {
    BoPlayerModel& p = player->boPlayermodel;
    p.npcAffinity[1] = "5";
    p.popularity = INT_MAX - 1;
    p.gold = INT_MAX - 10;
    p.energy = INT_MAX - 2;
    start(9010, {"1,heart,,,5|-2147483648", "2,heart,,,5|2147483647", "3,heart,,,2147483647|3", "4,popular,,,5",
                 "5,coins,,,1000", "6,energy,,,7", "7,fin"});
    EXPECT_TRUE(playToEnd());
    EXPECT_EQ(p.npcAffinity, TextList({"0", "2147483647", "0", "0", "0", "0"}));
    EXPECT_EQ(p.popularity, INT_MAX);
    EXPECT_EQ(p.gold, INT_MAX);
    EXPECT_EQ(p.energy, INT_MAX);
    EXPECT_TRUE(eng::LogCapture::contains("gives hearts to friend -2147483648, who is not one"));

    p.popularity = INT_MIN + 1;
    p.gold = INT_MIN + 10;
    start(9011, {"1,popular,,,-5", "2,coins,,,-1000", "3,fin"});
    EXPECT_TRUE(playToEnd());
    EXPECT_EQ(p.popularity, 0) << "a penalty leaves nothing above 0 once it is at or below";
    EXPECT_EQ(p.gold, INT_MIN);
}

// The question stays in the speech box while its answers are offered; a choice with nothing said
// before it shows no empty box.
TEST_F(EventLayerTest, ChoicesKeepTheirQuestionInTheSpeechBox) {
    EventLayer* event = start(9011, {"1,say,,,2,周末想去哪里？", "2,choose,,,a||去公园||3,b||回家||3", "3,fin"});
    ASSERT_NE(event, nullptr);
    tap(event->textBox);
    ASSERT_NE(event->choiceMenu, nullptr);
    EXPECT_TRUE(event->textBox->isVisible());
    EXPECT_EQ(event->textLabel->getString(), "周末想去哪里？");

    EventLayer* opening = start(9012, {"1,choose,,,a||去公园||2,b||回家||2", "2,fin"});
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(opening->choiceMenu, nullptr);
    EXPECT_FALSE(opening->textBox->isVisible() && opening->textLabel->getString().empty()) << "no empty box";
}

// What a story's reward row pays lasts: it is in the save the moment it is paid, before the
// event goes on.
namespace {

struct RewardCase {
    const char* name;
    const char* row;
    std::function<std::string(const BoPlayerModel&)> read;
    const char* expected;
};

BoPlayerModel saved() {
    WhyUserDefault::purgeShared();
    BoPlayerModel model;
    Player::readProfileText(model, WhyUserDefault::shared()->loadString(Player::kProfileKey));
    return model;
}

void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class EventRewardSaved : public EventFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(EventRewardSaved, ThePaidRowIsInTheSave) {
    const RewardCase& c = GetParam();
    BoPlayerModel& p = player->boPlayermodel;
    p.tutorialDone = 1;
    p.gold = 100;
    p.energy = p.maxEnergy = 10;
    p.popularity = 4;
    player->saveProfile();
    start(9101, {std::string("1,") + c.row, "2,say,,,aside,嗯", "3,fin"});
    seconds(2.0);
    ASSERT_NE(EventLayer::onStage(), nullptr) << "the event waits on its second row";
    EXPECT_EQ(c.read(saved()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EventRewardSaved,
    ::testing::Values(
        RewardCase{"Coins", "coins,,,5", [](const BoPlayerModel& m) { return std::to_string(m.gold); }, "105"},
        RewardCase{"Energy", "energy,,,3", [](const BoPlayerModel& m) { return std::to_string(m.energy); }, "13"},
        RewardCase{"Popularity", "popular,,,6", [](const BoPlayerModel& m) { return std::to_string(m.popularity); },
                   "10"},
        RewardCase{"Affinity", "heart,,,3|4", [](const BoPlayerModel& m) { return m.npcAffinity.at(2); }, "3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventLayerTest, TwoOptionChooseHasAnInvisibleThirdAndJumps) {
    const std::vector<std::string> script = {"1,choose,,,a||去公园||3,b||回家||4", "2,coins,,,1", "3,coins,5,,10",
                                             "4,coins,,,100", "5,fin"};
    EventLayer* event = start(9010, script);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(harness->findPicture("butter_dialog.png").size(), 2u);
    ASSERT_EQ(harness->findText("去公园").size(), 1u);
    ASSERT_EQ(harness->findText("回家").size(), 1u);
    EXPECT_EQ(event->choiceButton(3), nullptr);
    auto* third = event->choiceMenu->getChildByTag(2);
    ASSERT_NE(third, nullptr);
    tap(third);  // an invisible button: nothing happens
    EXPECT_EQ(event->cursor, 1);
    EXPECT_NE(event->choiceMenu, nullptr);
    ASSERT_TRUE(harness->tapText("回家"));
    EXPECT_EQ(event->choiceMenu, nullptr);
    EXPECT_EQ(harness->findPicture("bg_tchoosen.png").size(), 0u);
    EXPECT_EQ(player->boPlayermodel.gold, 100);
    seconds(2);
    EXPECT_EQ(host->finished, std::vector<int>{9010});

    event = start(9010, script);
    ASSERT_TRUE(harness->tapText("去公园"));
    EXPECT_EQ(player->boPlayermodel.gold, 110);
    seconds(2);  // row 3 jumps over row 4 to the end
    EXPECT_EQ(player->boPlayermodel.gold, 110);
    EXPECT_EQ(host->finished, (std::vector<int>{9010, 9010}));
}

// Each paragraph is cut on its own. Thirty characters give two full lines with no empty third, and
// sixteen give fifteen and one.
TEST_F(EventLayerTest, LongParagraphsRollInLinesOfFifteen) {
    EventLayer* event = start(9011, {"1,word,,," + kThirty + "|" + kSixteen, "2,coins,,,5", "3,fin"});
    ASSERT_NE(event, nullptr);
    EXPECT_FALSE(event->textBox->isVisible());
    ASSERT_EQ(event->rollLines.size(), 4u);
    const std::vector<std::string> texts = {firstCharacters(kThirty, 15), kThirty.substr(45),
                                            firstCharacters(kSixteen, 15), kSixteen.substr(45)};
    // Width follows a line's place in its paragraph, not its length: the first line gets 576 and
    // the next 540, even when that one is also full.
    const std::vector<float> widths = {576, 540, 576, 540};
    for (size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(event->rollLines[n]->getString(), texts[n]);
        EXPECT_EQ(event->rollLines[n]->getDimensions().width, widths[n]);
        EXPECT_FALSE(event->rollLines[n]->isVisible());
    }
    // The lines are all made at the start but hidden; the first appears after one frame and the
    // others follow 0.3 s apart.
    frames(1);
    EXPECT_TRUE(event->rollLines[0]->isVisible());
    EXPECT_FALSE(event->rollLines[1]->isVisible());
    seconds(0.3);
    EXPECT_TRUE(event->rollLines[1]->isVisible());
    EXPECT_FALSE(event->rollLines[2]->isVisible());
}

TEST_F(EventLayerTest, RollingTextEndsWhenEveryLineHasRisen) {
    EventLayer* event = start(9012, {"1,word,,,一|二", "2,coins,,,5", "3,fin"});
    ASSERT_NE(event, nullptr);
    // 200 points a second from 42 design points up to 860, the second line 0.3 s later.
    seconds(5.0);
    // Five seconds falls between the two arrivals: the first line is done, and the row waits for
    // the second before it pays.
    EXPECT_EQ(event->finishedLines, 1);
    EXPECT_EQ(player->boPlayermodel.gold, 0);
    seconds(0.4);
    EXPECT_EQ(player->boPlayermodel.gold, 5);
    EXPECT_TRUE(event->rollLines.empty());
    EXPECT_TRUE(event->risingLines.empty());
    // Tag 5 is the node that holds the rolling text; it has to leave together with the lines.
    EXPECT_EQ(event->getChildByTag(5), nullptr);
}

TEST_F(EventLayerTest, TapEndsTheRollingText) {
    EventLayer* event = start(9013, {"1,word,,," + kThirty, "2,coins,,,5", "3,fin"});
    ASSERT_NE(event, nullptr);
    seconds(1);
    ASSERT_NE(event->tapTarget(), nullptr);
    // The text box is hidden while text rolls, so a tap on the bare screen has to end it, with the
    // lines still rising.
    harness->tap({320, 900});
    EXPECT_EQ(player->boPlayermodel.gold, 5);
    EXPECT_EQ(event->getChildByTag(5), nullptr);
    EXPECT_TRUE(harness->findPicture("white.png").empty());
}

TEST_F(EventLayerTest, HeroineWalksInAndOffToTheRight) {
    EventLayer* event =
        start(9014, {"1,in,,,,1,left,left", "2,say,,,aside,嗯", "3,out,,,left,right", "4,say,,,aside,走了", "5,fin"});
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->heroine, nullptr);
    eng::RefPtr<playerModelSprite> heroine(event->heroine);
    EXPECT_FLOAT_EQ(heroine->getScale(), 1.4f);
    EXPECT_EQ(heroine->getPosition(), BoPoint::spIOS1(-320, 186));
    seconds(0.5);
    EXPECT_EQ(heroine->getPosition(), BoPoint::spIOS1(146, 186));
    tap(event->textBox);
    ASSERT_EQ(event->leavingSide, "left");
    frames(20);
    EXPECT_GT(heroine->getPositionX(), BoPoint::spIOS1(146, 186).x);
    ASSERT_EQ(event->heroine, heroine.get());
    seconds(0.5);
    EXPECT_FLOAT_EQ(heroine->getPositionX(), 640 + 200 * 1.4f / 2);
    EXPECT_EQ(heroine->getParent(), nullptr);
    EXPECT_EQ(event->heroine, nullptr);
    EXPECT_TRUE(harness->findPicture("player.png").empty());
    EXPECT_EQ(event->textLabel->getString(), "走了");
}

TEST_F(EventLayerTest, FriendEntersWithHerExpression) {
    eng::RefPtr<EventLayer> event(
        start(9015, {"1,in,,,,2,3,right", "2,emote,,,left,0", "3,emote,,,right,0", "4,emote,,,right,3",
                     "5,out,,,right,left", "6,fin"}));  // read after it ends
    ASSERT_TRUE(event);
    ASSERT_NE(event->npc, nullptr);
    EXPECT_EQ(event->npc->getPosition(), BoPoint::spIOS1(702, 421));
    ASSERT_NE(event->npc->emoteOverlay, nullptr);
    EXPECT_EQ(event->npc->emoteOverlay->getPictureName(), "npc_2_3.png");
    EXPECT_EQ(event->npc->emoteOverlay->getPosition(), eng::Vec2(414, 815));
    seconds(0.5);
    EXPECT_EQ(event->npc->getPosition(), BoPoint::spIOS1(382, 421));
    EXPECT_NE(event->npc->emoteOverlay, nullptr);  // "left" emotes are not the friend's
    seconds(0.5);
    EXPECT_EQ(event->npc->emoteOverlay, nullptr);
    seconds(0.5);
    EXPECT_NE(event->npc->emoteOverlay, nullptr);
    eng::RefPtr<NpcSprite> leaving(event->npc);
    seconds(0.5);
    frames(29);
    EXPECT_LT(leaving->getPositionX(), BoPoint::spIOS1(382, 421).x);
    EXPECT_EQ(event->npc, leaving.get());
    frames(1);
    EXPECT_FLOAT_EQ(leaving->getPositionX(), -150);  // off to the left, then gone
    EXPECT_EQ(leaving->getParent(), nullptr);
    EXPECT_EQ(event->npc, nullptr);
}

// The script loops without an end: row 2 jumps back to row 1, and each round adds one coin. Only
// the jump runs row 1 again, after the tap that closes the sentence.
TEST_F(EventLayerTest, BackwardJumpRunsEarlierRowsAgain) {
    EventLayer* event = start(9016, {"1,coins,,,1", "2,say,1,,aside,再来"});
    ASSERT_NE(event, nullptr);
    // The coins row has to run its course before the sentence is there to be tapped.
    seconds(1.5);
    EXPECT_EQ(player->boPlayermodel.gold, 1);
    tap(event->textBox);
    EXPECT_EQ(player->boPlayermodel.gold, 2);
    seconds(1.5);
    tap(event->textBox);
    EXPECT_EQ(player->boPlayermodel.gold, 3);
}

TEST_F(EventLayerTest, CgFlashesInSwapsAndFadesOut) {
    EventLayer* event = start(9017, {"1,cgin,,,kiss", "2,cgin,,,hug", "3,cgout", "4,fin"});
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->flashLayer, nullptr);
    ASSERT_NE(event->cgPicture, nullptr);
    EXPECT_EQ(event->cgPicture->getPictureName(), "cg_kiss.png");
    EXPECT_TRUE(harness->logged("Debug: image:kiss"));
    seconds(1.0);
    ASSERT_EQ(event->cursor, 2);  // the second flash starts clear
    ASSERT_NE(event->flashLayer, nullptr);
    EXPECT_EQ(event->flashLayer->getOpacity(), 0);
    // The old picture stays under the second flash for 1.5 s, checked at 1.4 and 1.5. The fade-out
    // then takes 3.5 s, checked at 3.4 and 3.5.
    seconds(1.4);
    EXPECT_EQ(event->cgPicture->getPictureName(), "cg_kiss.png");
    seconds(0.1);
    EXPECT_EQ(event->cgPicture->getPictureName(), "cg_hug.png");
    EXPECT_EQ(event->flashLayer, nullptr);
    seconds(3.4);
    EXPECT_NE(event->cgPicture, nullptr);
    seconds(0.1);
    EXPECT_EQ(host->finished, std::vector<int>{9017});
}

TEST_F(EventLayerTest, SeenEventIsSavedOnceAtSetUp) {
    player->boPlayermodel.tutorialDone = 1;
    start(9018, {"1,say,,,aside,嗯", "2,fin"});
    // Drops the shared store so that the profile is read back from what was saved, while the event
    // still waits at its first line.
    WhyUserDefault::purgeShared();
    BoPlayerModel saved;
    Player::readProfileText(saved, WhyUserDefault::shared()->loadString(Player::kProfileKey));
    EXPECT_EQ(count(saved.seenEvents, "9018"), 1);
    ASSERT_TRUE(playToEnd());
    start(9018, {"1,fin"});
    // Playing a seen event again must not list it twice.
    EXPECT_EQ(count(player->boPlayermodel.seenEvents, "9018"), 1);
}

TEST_F(EventLayerTest, OwnerMayStartTheNextEventWhenOneEnds) {
    // Written beforehand, because the second event starts inside the callback, while the first one
    // is still ending.
    putScript(9020, {"1,say,,,aside,第二个", "2,fin"});
    host->whenFinished = [this](int id) {
        // Without the id check the end of 9020 would start it again and the chain would not stop.
        if (id == 9019) GameManager::shareGameManager()->addEvent(host, 9020, 10);
    };
    start(9019, {"1,fin"});
    frames(2);
    EXPECT_EQ(host->finished, std::vector<int>{9019});
    ASSERT_NE(EventLayer::onStage(), nullptr);
    // The finished event must not clear the stage of the one its owner has just started.
    EXPECT_EQ(EventLayer::onStage()->eventId, 9020);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(host->finished, (std::vector<int>{9019, 9020}));
}

TEST_F(EventLayerTest, TouchesDoNotReachTheSceneUnderAnEvent) {
    int pressed = 0;
    auto* under = eng::MenuItemSprite::create(eng::Sprite::create("white.png"), nullptr, [&](eng::Ref*) { ++pressed; });
    under->setPosition(320, 1000);
    eng::Menu* menu = eng::Menu::create(under);
    menu->setPosition(0, 0);
    host->addChild(menu);
    harness->tap({320, 1000});
    ASSERT_EQ(pressed, 1);
    start(9021, {"1,say,,,aside,嗯", "2,fin"});
    harness->tap({320, 1000});
    EXPECT_EQ(pressed, 1);
}

// Scripts the data may get wrong: each ends with its owner told, never stuck, never crashing.
TEST_F(EventLayerTest, MalformedScriptsStillEndAndTellTheOwner) {
    struct Case {
        const char* what;
        std::vector<std::string> script;
    };
    const std::vector<Case> cases = {
        {"rows shorter than their commands read",
         {"1,coins", "2,say", "3,choose", "4,in", "5,heart", "6", "7,word", "8,emote", "9,move", "10,out", "11,scene",
          "12,cgin", "13,cgout", "14,music", "15,popular", "16,energy", "17,fin"}},
        {"a jump past the last row", {"1,coins,99,,1", "2,fin"}},
        {"a jump before the first row", {"1,say,-3,,aside,嗯", "2,fin"}},
        {"the lowest jump an int holds", {"1,coins,-2147483648,,1", "2,fin"}},
        {"a jump below what an int holds", {"1,coins,-99999999999,,1", "2,fin"}},
        {"a choice that jumps to the lowest row an int holds", {"1,choose,,,a||走||-2147483648", "2,fin"}},
        {"a script without fin", {"1,coins,,,1"}},
        {"a choice that jumps off the script", {"1,choose,,,a||走||50", "2,fin"}},
        {"a choice with no option", {"1,choose,,,只有一段,,", "2,fin"}},
        {"hearts for someone who is no friend", {"1,heart,,,5|9", "2,heart,,,5|1", "3,heart,,,5", "4,fin"}},
        {"a friend with no portrait",
         {"1,in,,,,9,0,right", "2,emote,,,right,3", "3,move,,,right,left", "4,out,,,right,right", "5,fin"}},
        {"an empty script", {}},
    };
    int id = 9030;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(++id, c.script);
        EXPECT_TRUE(playToEnd());
        ASSERT_FALSE(host->finished.empty());
        EXPECT_EQ(host->finished.back(), id);
    }
    EXPECT_EQ(player->boPlayermodel.npcAffinity, TextList(6, "0"));
    EXPECT_EQ(count(player->boPlayermodel.taskFlags, "10"), 0);
}

TEST_F(EventLayerTest, EventWithoutScriptStillEnds) {
    for (int id : {0, 9099}) {
        SCOPED_TRACE(id);
        // Called directly, since start would write a script for the id, and the point here is that
        // there is none.
        GameManager::shareGameManager()->addEvent(host, id, 10);
        // One second of game time is the limit: with nothing to play, the event must not linger on
        // stage.
        EXPECT_TRUE(playToEnd(1));
        ASSERT_FALSE(host->finished.empty());
        EXPECT_EQ(host->finished.back(), id);
    }
    EXPECT_TRUE(harness->logged("EventID有误！！！！！"));
    EXPECT_TRUE(harness->logged("EventID:9099"));
}
