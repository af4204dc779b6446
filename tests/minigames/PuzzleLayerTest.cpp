#include "minigames/PuzzleLayer.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "MiniGameFixture.h"
#include "core/Player.h"
#include "eng/LabelAtlas.h"
#include "eng/Menu.h"
#include "eng/Random.h"
#include "home/MainLayer.h"
#include "minigames/ImgNode.h"
#include "story/GoOutLaye.h"
#include "ui/StoreAlert.h"

namespace {

class PuzzleLayerTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        puzzle = start<PuzzleLayer>();
    }

    // Solved but for the last move: tile 8 sits in the gap's place, the gap at position 7.
    void arrangeOneMoveFromSolved() {
        for (ImgNode* tile : puzzle->tiles) tile->changeSubScript(tile->correctIndex - 1);
        tile(8)->changeSubScript(8);
        tile(9)->changeSubScript(7);
        // The layer keeps the gap's position apart from tile 9's own, so both must be set to 7 or
        // the moves would be judged against the old gap.
        puzzle->blankPosition = 7;
        // Changing the subscript does not place the node for a tap, and tapTile aims at the
        // picture on screen, so the nodes are moved to match.
        for (ImgNode* t : puzzle->tiles) t->setPosition(PuzzleLayer::centreOf(t->position));
    }

    // Takes the tile's number from 1, not its position; the tiles keep their order in the vector
    // while their positions change.
    ImgNode* tile(int k) const { return puzzle->tiles[static_cast<size_t>(k - 1)]; }
    void tapTile(int k) { harness->tap(eng::Harness::centreOf(tile(k)->picture)); }

    void solve() {
        arrangeOneMoveFromSolved();
        tapTile(8);
        harness->advance(0.3);
    }

    std::string clockText() const { return puzzle->timerLabel->getString(); }

    PuzzleLayer* puzzle = nullptr;
};

// Inversions of tiles 1 to 8 in reading order; even is solvable on a board three wide.
int inversions(const PuzzleLayer& p) {
    // Indexed by position, so the tiles can be read in board order whatever their order in the
    // vector.
    std::array<int, 9> at{};
    for (const ImgNode* t : p.tiles) at[static_cast<size_t>(t->position)] = t->correctIndex;
    int count = 0;
    for (int i = 0; i < 9; ++i)
        for (int j = i + 1; j < 9; ++j)
            if (at[i] != 9 && at[j] != 9 && at[i] > at[j]) ++count;
    return count;
}

}  // namespace

TEST_F(PuzzleLayerTest, ShowsAPictureOfTheTableCutIntoEightVisibleTiles) {
    ASSERT_NE(puzzle, nullptr);
    EXPECT_GE(puzzle->pictureNumber, 1);
    EXPECT_LE(puzzle->pictureNumber, 13);
    EXPECT_FALSE(puzzle->pictureName.empty());
    EXPECT_FALSE(harness->findText(puzzle->pictureName).empty());
    EXPECT_FALSE(harness->findPicture("picture" + std::to_string(puzzle->pictureNumber) + ".png").empty());
    for (int k = 1; k <= 9; ++k) {
        const std::string piece = "picture" + std::to_string(puzzle->pictureNumber) + "_" + std::to_string(k) + ".png";
        // Piece 9 must not be on show, because its place is the gap until the puzzle is solved.
        EXPECT_EQ(harness->findPicture(piece).size(), k == 9 ? 0u : 1u) << piece;
    }
    EXPECT_EQ(clockText(), "00:00");
    EXPECT_FALSE(harness->logged("missing picture:"));
    shot("puzzle");
}

TEST_F(PuzzleLayerTest, EveryShuffleUsesEachPositionOnceAndCanBeSolved) {
    for (uint64_t seed = 0; seed < 500; ++seed) {
        eng::Random::seed(seed);
        puzzle->shuffleBag.clear();  // as in a new puzzle
        puzzle->upSetSubScript();
        std::set<int> positions;
        for (const ImgNode* t : puzzle->tiles) positions.insert(t->position);
        ASSERT_EQ(positions.size(), 9u) << seed;
        ASSERT_EQ(puzzle->blankPosition, tile(9)->position) << seed;
        ASSERT_EQ(inversions(*puzzle) % 2, 0) << seed;
    }
}

TEST_F(PuzzleLayerTest, OnlyATileBesideTheGapMovesAndOnlyWhenReleasedOnIt) {
    arrangeOneMoveFromSolved();
    // The gap at 7 (bottom middle): 4 above, 6 and 8 beside; 5 is the next row's end, not beside.
    struct Case {
        int k;
        bool movable;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{6, false}, Case{5, true}, Case{7, true}, Case{8, true}})
        EXPECT_EQ(tile(c.k)->getIsMove(), c.movable) << c.k;
    tapTile(1);
    harness->advance(0.3);
    EXPECT_EQ(tile(1)->position, 0);
    EXPECT_EQ(puzzle->blankPosition, 7);
    const eng::Vec2 on = eng::Harness::centreOf(tile(8)->picture);
    harness->press(on);
    harness->release({on.x + 150, on.y});
    harness->advance(0.3);
    EXPECT_EQ(tile(8)->position, 8);
    tapTile(7);
    harness->advance(0.3);
    EXPECT_EQ(tile(7)->position, 7);
    EXPECT_EQ(puzzle->blankPosition, 6);
    EXPECT_EQ(tile(9)->position, 6);
}

TEST_F(PuzzleLayerTest, ClockRunsFromTheFirstTouchUntilTheLastMove) {
    harness->advance(3);
    EXPECT_EQ(clockText(), "00:00");
    arrangeOneMoveFromSolved();
    // Tile 1 cannot move here, yet touching it starts the clock. The 0.2 seconds extra keep the
    // check clear of the third tick.
    tapTile(1);
    harness->advance(3.2);
    EXPECT_EQ(clockText(), "00:03");
    // Jumps to just before the minute to test the carry: the next second turns 59 into 01:00,
    // which getTime reports as 60.
    puzzle->seconds = 59;
    harness->advance(1);
    EXPECT_EQ(clockText(), "01:00");
    EXPECT_EQ(puzzle->getTime(), 60);
    tapTile(8);
    harness->advance(5);
    EXPECT_EQ(puzzle->getTime(), 60);
}

TEST_F(PuzzleLayerTest, GoldFallsWithTheTime) {
    struct Case {
        int minutes, seconds, gold;
    };
    for (const Case c :
         {Case{0, 0, 410}, Case{0, 5, 400}, Case{1, 40, 210}, Case{3, 20, 10}, Case{3, 21, 10}, Case{9, 0, 10}}) {
        puzzle->minutes = c.minutes;
        puzzle->seconds = c.seconds;
        EXPECT_EQ(puzzle->getGold(), c.gold) << c.minutes << ":" << c.seconds;
    }
}

TEST_F(PuzzleLayerTest, ASolvedPuzzlePaysItsRewardOnceAndReturnsToTheMap) {
    player->boPlayermodel.gold = 100;
    tapTile(1);  // starts the clock
    harness->advance(10.2);
    solve();
    EXPECT_TRUE(tile(9)->isVisible());
    EXPECT_EQ(tile(9)->getPosition(), eng::Vec2(520, 120));
    EXPECT_FALSE(puzzle->menu->isEnabled());
    EXPECT_TRUE(harness->findPicture("WhiteEdge.png").empty());
    // Moving a tile out of and back into place would solve it a second time.
    tapTile(6);
    harness->advance(0.3);
    EXPECT_EQ(tile(6)->position, 5);
    harness->advance(1.3);
    EXPECT_TRUE(harness->findPicture("pop_puzzle_1.png").empty());
    harness->advance(0.2);
    ASSERT_FALSE(harness->findPicture("pop_puzzle_1.png").empty());
    EXPECT_EQ(puzzle->getTime(), 10);
    std::vector<std::string> numbers;
    for (eng::Node* n : puzzle->resultNotice->getChildren().front()->getChildren())
        if (auto* digits = dynamic_cast<eng::LabelAtlas*>(n)) numbers.push_back(digits->getString());
    EXPECT_EQ(numbers, (std::vector<std::string>{"10", "390"}));
    shot("puzzle-solved");
    const int posts = resourcePosts;
    ASSERT_TRUE(harness->tapPicture("button_got it.png"));
    EXPECT_EQ(player->boPlayermodel.gold, 490);
    EXPECT_EQ(resourcePosts, posts + 1);
    EXPECT_TRUE(harness->findPicture("pop_puzzle_1.png").empty());
    harness->advance(1.9);
    EXPECT_NE(onStage<PuzzleLayer>(), nullptr);
    harness->advance(0.2);
    EXPECT_NE(onStage<GoOutLaye>(), nullptr);
    EXPECT_EQ(player->boPlayermodel.gold, 490);
}

TEST_F(PuzzleLayerTest, QuitGoesHomeWithoutReward) {
    player->boPlayermodel.gold = 100;
    ASSERT_TRUE(harness->tapPicture("button_quit.png"));
    harness->step();
    EXPECT_NE(onStage<MainLayer>(), nullptr);
    EXPECT_EQ(player->boPlayermodel.gold, 100);
}

TEST_F(PuzzleLayerTest, TheMapChargesTwoHundredGoldAndSaves) {
    player->boPlayermodel.gold = 250;
    buyFromMap("goout_s7.png");
    EXPECT_NE(onStage<PuzzleLayer>(), nullptr);
    EXPECT_EQ(player->boPlayermodel.gold, 50);
    // Wiped in memory first, so the 50 after loading can only come from the saved profile.
    player->boPlayermodel.gold = 0;
    player->loadProfile();
    EXPECT_EQ(player->boPlayermodel.gold, 50);
}
