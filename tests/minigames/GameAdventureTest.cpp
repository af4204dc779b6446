#include "minigames/GameAdventure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MiniGameFixture.h"
#include "core/BoPoint.h"
#include "core/Player.h"
#include "eng/FileUtils.h"
#include "story/GoOutLaye.h"
#include "ui/MaskLayer.h"

namespace {

class GameAdventureTest : public MiniGameFixture {
protected:
    std::string shown(const char* key) const { return BoPoint::getFromMapV(game->current, key); }

    // A story of the test's own, read in front of the content pack's.
    void putStory(const std::string& dicts) {
        // The first search path is looked at before the others, so a file written there hides the
        // pack's story of the same name.
        const std::filesystem::path front = eng::FileUtils::getInstance().getSearchPaths().front();
        std::filesystem::create_directories(front / "data");
        std::ofstream(front / "data" / "writingGame.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>" << dicts
            << "</array></plist>";
    }

    static std::string node(const std::string& detail, int goto1, int goto2, int id) {
        return "<dict><key>detail</key><string>" + detail +
               "</string><key>bg</key><integer>11</integer>"
               "<key>position1</key><integer>0</integer><key>position2</key><integer>0</integer>"
               "<key>position3</key><integer>0</integer><key>answer1</key><string>左</string>"
               "<key>answer2</key><string>右</string><key>goto1</key><integer>" +
               std::to_string(goto1) + "</integer><key>goto2</key><integer>" + std::to_string(goto2) +
               "</integer><key>dead</key><string>你倒下了S再试一次</string><key>ID</key><integer>" +
               std::to_string(id) + "</integer></dict>";
    }

    // The answer must be one that kills. The wait gives the death picture time to appear, and
    // openReviveOffer can then tap it.
    void die(const char* answer) {
        ASSERT_TRUE(harness->tapText(answer));
        harness->advance(1.1);
        ASSERT_FALSE(harness->findPicture("gameover1.jpg").empty());
    }

    void openReviveOffer() {
        ASSERT_TRUE(harness->tapPicture("gameover1.jpg"));
        harness->advance(0.5);
        ASSERT_FALSE(harness->findPicture("Resbg.png").empty());
    }

    GameAdventure* game = nullptr;
};

}  // namespace

TEST_F(GameAdventureTest, AStoryPathWithAChoiceReachesTheEnd) {
    const eng::ValueVector nodes = eng::FileUtils::getInstance().getValueVectorFromFile("data/writingGame.plist");
    ASSERT_GE(nodes.size(), 58u);
    game = start<GameAdventure>();
    EXPECT_EQ(shown("detail"), nodes[0].asValueMap().at("detail").asString());
    EXPECT_FALSE(harness
                     ->findText("周末的早晨，\n你收到一封神秘的邀请函。\n信上说：\n森林深处藏着一件会发光的礼服，\n只有"
                                "勇敢又善良的女孩才能穿上它。")
                     .empty());
    shot("adventure");
    // Answers by number; at node 3 the second path, through the cave, and across the castle bridge
    // straight to the gate.
    for (const int answer :
         {1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}) {
        const int from = game->nextIndex;
        const std::string text = shown(answer == 1 ? "answer1" : "answer2");
        const int to = BoPoint::toInt(shown(answer == 1 ? "goto1" : "goto2")) - 1;
        SCOPED_TRACE(std::to_string(from) + " " + text);
        ASSERT_GT(to, 0);
        harness->audio().clearCalls();
        ASSERT_TRUE(harness->tapText(text));
        EXPECT_TRUE(effectPlayed(1));
        EXPECT_EQ(game->nextIndex, to);
        EXPECT_EQ(shown("detail"), nodes[static_cast<size_t>(to)].asValueMap().at("detail").asString());
    }
    EXPECT_EQ(game->nextIndex, GameAdventure::kEndNode);
    EXPECT_EQ(harness->findPicture("choose1.png").size(), 1u);
    EXPECT_FALSE(harness->findText("            完成").empty());
    shot("adventure-end");
    ASSERT_TRUE(harness->tapText("            完成"));
    harness->step();
    ASSERT_FALSE(harness->findPicture("gameover2.jpg").empty());
    ASSERT_TRUE(harness->tapPicture("gameover2.jpg"));
    harness->step();
    EXPECT_NE(onStage<GoOutLaye>(), nullptr);
    EXPECT_FALSE(harness->logged("missing picture:"));
}

TEST_F(GameAdventureTest, GotoOneAndGotoZeroBothKill) {
    // One node is enough: its left answer has goto 1 and its right one goto 0. Each answer gets a
    // new game, since the first has already ended in death.
    putStory(node("起点", 1, 0, 0));
    for (const char* answer : {"左", "右"}) {
        SCOPED_TRACE(answer);
        game = start<GameAdventure>();
        die(answer);
        EXPECT_FALSE(harness->findText("你倒下了\n再试一次").empty());
    }
    shot("adventure-dead");
}

TEST_F(GameAdventureTest, ContinuingCostsAThousandGoldAndResumesAtTheNodesID) {
    // Both answers of the first node lead to the second, which kills either way and has ID 0.
    // Dying there and resuming at the first node shows that the ID decides, not the place of
    // death.
    putStory(node("起点", 2, 2, 0) + node("岔路", 0, 0, 0));
    game = start<GameAdventure>();
    ASSERT_TRUE(harness->tapText("左"));
    ASSERT_EQ(shown("detail"), "岔路");
    die("左");
    openReviveOffer();
    // One gold short: nothing is taken and the offer stays open, so the same button can be tapped
    // again with 1000.
    player->boPlayermodel.gold = 999;
    ASSERT_TRUE(harness->tapPicture("ResY1.png"));
    EXPECT_EQ(player->boPlayermodel.gold, 999);
    EXPECT_NE(game->reviveMask, nullptr);
    player->boPlayermodel.gold = 1000;
    ASSERT_TRUE(harness->tapPicture("ResY1.png"));
    EXPECT_EQ(player->boPlayermodel.gold, 0);
    EXPECT_EQ(game->reviveMask, nullptr);
    EXPECT_TRUE(harness->findPicture("gameover1.jpg").empty());
    EXPECT_EQ(shown("detail"), "起点");
    // Spoils the amount in memory, so the 0 after loading can only come from the saved profile.
    player->boPlayermodel.gold = 5;
    player->loadProfile();
    EXPECT_EQ(player->boPlayermodel.gold, 0) << "the paid gold is saved";
}

TEST_F(GameAdventureTest, GivingUpReturnsToTheMap) {
    putStory(node("起点", 0, 0, 0));
    game = start<GameAdventure>();
    die("左");
    openReviveOffer();
    ASSERT_TRUE(harness->tapPicture("ResN1.png"));
    harness->step();
    EXPECT_NE(onStage<GoOutLaye>(), nullptr);
}

TEST_F(GameAdventureTest, TheMapOpensItForFree) {
    // With no gold at all, any price on the map would show.
    player->boPlayermodel.gold = 0;
    buyFromMap("goout_s8.png");
    EXPECT_NE(onStage<GameAdventure>(), nullptr);
    EXPECT_EQ(player->boPlayermodel.gold, 0);
}
