#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../PanelLayout.h"
#include "../story/EventFixture.h"
#include "ScreensFixture.h"
#include "core/BoPoint.h"
#include "dressup/ChestLayer.h"
#include "dressup/MakeUpLayer.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/Scene.h"
#include "home/StateLayer.h"
#include "home/talkLayer.h"
#include "minigames/GameAdventure.h"
#include "minigames/ImgNode.h"
#include "minigames/PuzzleLayer.h"
#include "story/EventLayer.h"
#include "story/FriendLayer.h"
#include "story/GameLife.h"
#include "story/NpcSprite.h"
#include "ui/BoMenu.h"
#include "ui/BoScrollview.h"
#include "ui/MaskLayer.h"

// What must never lie on top of what, scene by scene: the resource display, the place's ribbon
// and the clock of the working day; the friends' hearts and portraits, their rows inside the
// board; the puzzle's tiles inside theirs; the task rows inside their list; the adventure's
// pictures and its answers; and no panel left half on the screen when it is put aside.
namespace {

using panel_layout::contains;
using panel_layout::inset;
using panel_layout::overlaps;
using panel_layout::worldBox;

struct Named {
    std::string name;
    eng::Rect box;
};

void expectApart(const std::vector<Named>& pieces, const std::string& where) {
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(overlaps(pieces[i].box, pieces[j].box))
                << where << ": " << pieces[i].name << " lies over " << pieces[j].name;
}

void expectWithin(const eng::Rect& outer, const Named& piece, const std::string& where) {
    EXPECT_TRUE(contains(outer, piece.box)) << where << ": " << piece.name << " leaves its panel";
}

class SceneOverlapTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        player->boPlayermodel.firstTimeFlags["fistbouble"] = "1";
        player->boPlayermodel.firstTimeFlags["fisttyue"] = "1";
    }

    Named the(const std::string& picture, int nth = 1) const {
        const auto found = harness->findPicture(picture);
        if (static_cast<int>(found.size()) < nth) {
            ADD_FAILURE() << "no " << picture << " on the screen";
            return {picture, eng::Rect::ZERO};
        }
        return {picture, worldBox(found[nth - 1])};
    }

    std::vector<Named> all(const std::string& picture) const {
        std::vector<Named> found;
        for (eng::Node* node : harness->findPicture(picture)) found.push_back({picture, worldBox(node)});
        return found;
    }

    // The face of a panel as drawn on the screen: from each side's middle inward, the first light
    // pixel past the panel's frame.
    eng::Rect face(const eng::Node* panel) const {
        const eng::PixelImage screen = harness->screen();
        const eng::Rect box = worldBox(panel);
        const int x0 = std::max(0, static_cast<int>(box.getMinX())),
                  x1 = std::min(screen.width, static_cast<int>(box.getMaxX()));
        const int y0 = std::max(0, static_cast<int>(box.getMinY())),
                  y1 = std::min(screen.height, static_cast<int>(box.getMaxY()));
        auto light = [&screen](int x, int y) {
            const uint8_t* p = &screen.rgba[(static_cast<size_t>(screen.height - 1 - y) * screen.width + x) * 4];
            return std::min({p[0], p[1], p[2]}) >= 220;
        };
        const int midX = (x0 + x1) / 2, midY = (y0 + y1) / 2;
        int left = x0, right = x1 - 1, bottom = y0, top = y1 - 1;
        while (left < midX && !light(left, midY)) ++left;
        while (right > midX && !light(right, midY)) --right;
        while (bottom < midY && !light(midX, bottom)) ++bottom;
        while (top > midY && !light(midX, top)) --top;
        return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left + 1),
                static_cast<float>(top - bottom + 1)};
    }

    // The pixels that change when a node is hidden: where it shows on the screen, its picture's
    // clear margins left out.
    std::vector<bool> shownPixels(eng::Node* node) const {
        const eng::PixelImage shown = harness->screen();
        node->setVisible(false);
        const eng::PixelImage hidden = harness->screen();
        node->setVisible(true);
        std::vector<bool> mask(static_cast<size_t>(shown.width) * shown.height);
        for (size_t at = 0; at < mask.size(); ++at)
            mask[at] = !std::equal(&shown.rgba[at * 4], &shown.rgba[at * 4] + 3, &hidden.rgba[at * 4]);
        return mask;
    }

    Named drawn(eng::Node* node, const std::string& name) const {
        const std::vector<bool> mask = shownPixels(node);
        const eng::PixelImage screen = harness->screen();
        int x0 = screen.width, y0 = screen.height, x1 = -1, y1 = -1;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x) {
                if (!mask[static_cast<size_t>(y) * screen.width + x]) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        if (x1 < 0) return {name, eng::Rect::ZERO};
        // Screen rows run from the top; window points from the foot.
        const float sx = eng::Director::getInstance()->getWinSize().width / screen.width;
        const float sy = eng::Director::getInstance()->getWinSize().height / screen.height;
        return {name, {x0 * sx, (screen.height - 1 - y1) * sy, (x1 - x0 + 1) * sx, (y1 - y0 + 1) * sy}};
    }

    // How many pixels two nodes both draw.
    int sharedPixels(eng::Node* a, eng::Node* b) const {
        const std::vector<bool> one = shownPixels(a), other = shownPixels(b);
        int shared = 0;
        for (size_t at = 0; at < one.size(); ++at) shared += one[at] && other[at];
        return shared;
    }

    std::vector<Named> resourceDisplay() const {
        return {the("button_energy.png"), the("button_level.png"), the("button_coin.png")};
    }
};

TEST_F(SceneOverlapTest, TheWorkingDaysResourceDisplayPlaceAndClock) {
    manager->outingKind = "work";
    manager->currentPlace = 5;
    run(GameLife::createSceneWithType(eng::ValueMap{{"stage", 0}}), 2);
    std::vector<Named> top = resourceDisplay();
    top.push_back(the("main_work_5.png"));
    top.push_back(the("button_work time2.png"));
    expectApart(top, "working day");

    reopenMissionDay(4);
    top = resourceDisplay();
    top.push_back(the("out_tips.png"));
    top.push_back(the("button_work time2.png"));
    expectApart(top, "mission day");
}

// Every spot a bubble may take on the working day, as if all were drawn at once: around her, never
// over her head or legs, clear of each other, of the display, the place, the clock and the end button.
TEST_F(SceneOverlapTest, TheWorkingDaysBubblesStayOffHerHead) {
    manager->outingKind = "work";
    manager->currentPlace = 5;
    run(GameLife::createSceneWithType(eng::ValueMap{{"stage", 0}}), 2);
    const auto bodies = harness->findPicture("player.png");
    ASSERT_FALSE(bodies.empty()) << "she is not on the working day";
    // Her head with its hair, in the body picture's points around the face point of the model.
    const eng::AffineTransform toWorld = bodies.front()->getNodeToWorldTransform();
    const eng::Vec2 low = toWorld.apply({328 - 80, 798 - 60}), high = toWorld.apply({328 + 80, 798 + 110});
    const Named head{"her head", {low.x, low.y, high.x - low.x, high.y - low.y}};
    const eng::Vec2 feet = toWorld.apply({328 - 55, 64}), hips = toWorld.apply({328 + 55, 462});
    const Named legs{"her legs", {feet.x, feet.y, hips.x - feet.x, hips.y - feet.y}};
    const eng::Size bubble = the("button_prompt.png").box.size;
    ASSERT_GT(bubble.width, 0);

    std::vector<Named> pieces = resourceDisplay();
    pieces.push_back(the("main_work_5.png"));
    pieces.push_back(the("button_work time2.png"));
    pieces.push_back(the("btn_endwork.png"));
    pieces.push_back(head);
    pieces.push_back(legs);
    const eng::Rect screen{eng::Vec2::ZERO, eng::Director::getInstance()->getWinSize()};
    for (const eng::Value& spot : player->boStoremodel.bubblePositions) {
        const TextList xy = BoPoint::split(spot.asString(), "|");
        ASSERT_EQ(xy.size(), 2u);
        const eng::Vec2 leftMiddle = BoPoint::spIOS1(BoPoint::toInt(xy[0]), BoPoint::toInt(xy[1]));
        pieces.push_back({"the bubble at " + spot.asString(),
                          {leftMiddle.x, leftMiddle.y - bubble.height / 2, bubble.width, bubble.height}});
        expectWithin(screen, pieces.back(), "working day");
    }
    expectApart(pieces, "working day");
}

// Every friend a friend: a portrait, ten hearts and a date button on each of the six rows.
TEST_F(SceneOverlapTest, TheFriendsHeartsPortraitsAndRows) {
    player->boPlayermodel.npcAffinity.assign(6, "200");
    eng::Scene* scene = run(FriendLayer::createScene(), 2.5);
    auto* friends = dynamic_cast<FriendLayer*>(scene->getChildren().front());
    ASSERT_NE(friends, nullptr);
    std::vector<Named> portraits;
    for (int npc = 2; npc <= 7; ++npc)
        for (const Named& p : all("img_npc" + std::to_string(npc) + "_b.png")) portraits.push_back(p);
    ASSERT_EQ(portraits.size(), 6u);
    const std::vector<Named> hearts = all("img_heart_1.png");
    ASSERT_EQ(hearts.size(), 60u);
    const std::vector<Named> dates = all("friend_btn_date.png");
    ASSERT_EQ(dates.size(), 6u);
    for (const Named& portrait : portraits)
        for (const Named& heart : hearts)
            EXPECT_FALSE(overlaps(portrait.box, heart.box)) << "a heart lies over a portrait";
    for (const Named& date : dates)
        for (const Named& heart : hearts)
            EXPECT_FALSE(overlaps(date.box, heart.box)) << "a heart lies under a date button";

    // The rows sit inside the board's frame, as far from its left side as from its right, and the
    // last one clear of its foot.
    const eng::Rect board = face(friends->friendBoard);
    float left = 1e9f, right = -1e9f, bottom = 1e9f;
    for (const std::vector<Named>* pieces :
         std::initializer_list<const std::vector<Named>*>{&portraits, &hearts, &dates})
        for (const Named& piece : *pieces) {
            expectWithin(board, piece, "friends");
            left = std::min(left, piece.box.getMinX());
            right = std::max(right, piece.box.getMaxX());
            bottom = std::min(bottom, piece.box.getMinY());
        }
    EXPECT_NEAR(left - board.getMinX(), board.getMaxX() - right, 12) << "the rows lean to one side";
    EXPECT_GE(bottom - board.getMinY(), 12) << "the last row touches the board's foot";
}

TEST_F(SceneOverlapTest, ThePuzzleTilesInsideTheBoard) {
    run(PuzzleLayer::createScene(), 0.6);
    PuzzleLayer* puzzle = PuzzleLayer::pPuzzle;
    ASSERT_NE(puzzle, nullptr);
    // Solved, with its last tile shown: every tile at its own place.
    for (ImgNode* tile : puzzle->tiles) tile->setPosition(PuzzleLayer::centreOf(tile->correctIndex - 1));
    puzzle->tiles.back()->setVisible(true);
    const eng::Rect board = face(puzzle->board);
    float left = 1e9f, right = -1e9f;
    std::vector<Named> tiles;
    for (ImgNode* tile : puzzle->tiles) {
        ASSERT_NE(tile->picture, nullptr);
        tiles.push_back({"tile " + std::to_string(tile->correctIndex), worldBox(tile->picture)});
        expectWithin(board, tiles.back(), "puzzle");
        left = std::min(left, tiles.back().box.getMinX());
        right = std::max(right, tiles.back().box.getMaxX());
    }
    expectApart(tiles, "puzzle");
    EXPECT_NEAR(left - board.getMinX(), board.getMaxX() - right, 1) << "the grid is off the board's centre";
}

// Each of the hub's chatter bubbles, with its trail, stands beside her: off her head and the
// column of her body and arms, and inside the screen.
TEST_F(SceneOverlapTest, TheHubsChatterStandsBesideHer) {
    enterHub();
    harness->advance(1);
    talkLayer* talk = nullptr;
    for (eng::Node* child : hub->getChildren())
        if ((talk = dynamic_cast<talkLayer*>(child))) break;
    ASSERT_NE(talk, nullptr);
    const auto bodies = harness->findPicture("player.png");
    ASSERT_FALSE(bodies.empty()) << "she is not in the hub";
    const eng::AffineTransform toWorld = bodies.front()->getNodeToWorldTransform();
    // In the body picture's points: her face and hair; her body from the shoulders to the feet; her
    // arms, the elbow of the hand on her hip reaching far out on her right (the screen's left).
    const auto region = [&toWorld](const char* name, eng::Vec2 low, eng::Vec2 high) {
        const eng::Vec2 a = toWorld.apply(low), b = toWorld.apply(high);
        return Named{name, {a.x, a.y, b.x - a.x, b.y - a.y}};
    };
    const Named head = region("her head", {328 - 70, 760}, {328 + 70, 900});
    const Named body = region("her body", {328 - 64, 64}, {328 + 64, 740});
    const Named arms = region("her arms", {328 - 150, 520}, {328 + 90, 740});
    const eng::Rect screen{eng::Vec2::ZERO, eng::Director::getInstance()->getWinSize()};
    std::set<std::string> seen;
    for (long seed = 0; seen.size() < 3 && seed < 50; ++seed) {
        srand48(seed);
        talk->openAlert();
        eng::Sprite* bubble = talk->getTalkBubble();
        ASSERT_NE(bubble, nullptr);
        if (seen.insert(bubble->getPictureName()).second) {
            const Named box{bubble->getPictureName(), worldBox(bubble)};
            expectWithin(screen, box, "hub");
            for (const Named& part : {head, body, arms}) expectApart({part, box}, "hub");
        }
        bubble->removeFromParent();
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SceneOverlapTest, TheTaskRowsInsideTheirListWithTheRewardInItsPlace) {
    player->boStoremodel.taskList = eng::FileUtils::getInstance().getValueVectorFromFile("data/taskplist.plist");
    enterHub();
    ASSERT_TRUE(harness->tapPicture("button_memo.png"));
    harness->advance(1.5);
    StateLayer* tasks = hub->getStateLayer();
    ASSERT_NE(tasks, nullptr);
    const eng::Rect panel = face(harness->findPicture("bg_staste.png").at(0));
    const eng::Rect list = worldBox(tasks->getScrollView());
    EXPECT_TRUE(contains(panel, list)) << "the list leaves the panel: " << list.origin.x << "," << list.origin.y << " "
                                       << list.size.width << "x" << list.size.height << " in " << panel.origin.x << ","
                                       << panel.origin.y << " " << panel.size.width << "x" << panel.size.height;
    const std::vector<Named> rows = all("staste_btn_general.png");
    ASSERT_FALSE(rows.empty());
    for (const Named& row : rows) expectWithin(list, row, "tasks");
    for (eng::Node* item : tasks->getListMenu()->getChildren()) {
        std::vector<Named> texts;
        auto* row = dynamic_cast<eng::MenuItemSprite*>(item);
        ASSERT_NE(row, nullptr);
        for (eng::Node* child : item->getChildren()) {
            if (child == row->getNormalImage() || child == row->getSelectedImage()) continue;
            const std::string what = child->getPictureName().empty() ? "a text" : child->getPictureName();
            expectWithin(inset(worldBox(item), 4), {what, worldBox(child)}, "task row");
            auto* label = dynamic_cast<eng::Label*>(child);
            if (!label) continue;
            texts.push_back({label->getString(), worldBox(label)});
            if (label->getString().starts_with("奖励：")) {
                EXPECT_EQ(label->getPosition(), eng::Vec2(200, 66)) << label->getString();
                EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0, 0.5f));
            }
        }
        expectApart(texts, "task row");
    }
}

TEST_F(SceneOverlapTest, TheAdventuresPicturesAnswersAndText) {
    eng::Scene* scene = run(GameAdventure::createScene(), 0.6);
    auto* game = static_cast<GameAdventure*>(scene->getChildren().front());
    for (int i = 0; i < static_cast<int>(game->nodes.size()); ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        game->gotoLayer(i);
        harness->step();
        std::vector<Named> pictures, answers;
        eng::Label* text = nullptr;
        for (eng::Node* child : game->page->getChildren()) {
            if (child->getPictureName().starts_with("adventure_"))
                pictures.push_back({child->getPictureName(), worldBox(child)});
            if (auto* menu = dynamic_cast<eng::Menu*>(child))
                for (eng::Node* item : menu->getChildren()) answers.push_back({"answer", worldBox(item)});
            if (auto* view = dynamic_cast<BoScrollview*>(child))
                for (eng::Node* label : view->getContainer()->getChildren()) text = dynamic_cast<eng::Label*>(label);
        }
        for (const Named& picture : pictures) {
            for (const Named& answer : answers)
                EXPECT_FALSE(overlaps(picture.box, answer.box)) << picture.name << " lies behind an answer";
            // People stand in the screen from its foot up, not on the floor cut off at the waist.
            if (picture.name == "adventure_2.png" || picture.name == "adventure_12.png" ||
                picture.name == "adventure_13.png" || picture.name == "adventure_17.png")
                EXPECT_NEAR(picture.box.getMinY(), 0, 1) << picture.name << " does not reach the screen's foot";
        }
        ASSERT_NE(text, nullptr);
        ASSERT_NE(game->textFrame, nullptr);
        // The box fits its text: at least 24 points clear inside its border, and no more than that
        // and a line's spare below it.
        const eng::Rect frame = inset(worldBox(game->textFrame), GameAdventure::kFrameBorder);
        const eng::Rect lines = worldBox(text);
        EXPECT_TRUE(contains(inset(frame, 24), lines)) << "the text is closer than 24 points to the box";
        EXPECT_LE(frame.size.height, lines.size.height + 2 * 24 + 8) << "the box is taller than its text";
        for (const Named& picture : pictures)
            EXPECT_FALSE(overlaps(picture.box, worldBox(game->textFrame))) << picture.name << " lies behind the text";
    }
}

// A panel put aside while a list is open leaves the screen whole.
TEST_F(SceneOverlapTest, TheMakeupPanelLeavesTheScreenWhileAListIsOpen) {
    eng::Scene* scene = run(MakeUpLayer::createScene(), 0.6);
    auto* makeup = dynamic_cast<MakeUpLayer*>(scene->getChildren().front());
    ASSERT_NE(makeup, nullptr);
    ASSERT_TRUE(harness->tapPicture("button_choose before.png"));
    harness->advance(0.6);
    const float width = eng::Director::getInstance()->getWinSize().width;
    EXPECT_GE(worldBox(makeup->getCategoryPanel()).getMinX(), width);
}

// On a date each friend stands behind the speech box: nothing of him shows under it.
TEST_F(SceneOverlapTest, TheFriendsShowNothingUnderTheSpeechBox) {
    for (int npc = 2; npc <= 7; ++npc) {
        SCOPED_TRACE("friend " + std::to_string(npc));
        eng::Scene* scene = eng::Scene::create();
        StoryHost* host = StoryHost::create();
        scene->addChild(host);
        run(scene, 0.6);
        GameManager::shareGameManager()->addEvent(host, 3001 + 10 * npc, 10);  // a one-star date: in, then a line
        harness->advance(1);
        EventLayer* event = EventLayer::onStage();
        ASSERT_NE(event, nullptr);
        // On to his first line.
        auto boxes = harness->findPicture("bg_bubble.png");
        for (int tap = 0; tap < 4 && (!event->npc || boxes.empty() || !boxes.front()->isVisible()); ++tap) {
            if (eng::Node* target = event->tapTarget()) harness->tap(eng::Harness::centreOf(target));
            harness->advance(1);
            boxes = harness->findPicture("bg_bubble.png");
        }
        ASSERT_NE(event->npc, nullptr);
        ASSERT_FALSE(boxes.empty());
        ASSERT_TRUE(boxes.front()->isVisible());
        const Named figure = drawn(event->npc, "npc_" + std::to_string(npc) + ".png");
        EXPECT_GE(figure.box.getMinY(), worldBox(boxes.front()).getMaxY() - 2) << "his feet show under the box";
        EXPECT_GT(figure.box.size.height, 300) << "he is hardly on the screen";
    }
}

// A date's rating: the popularity it pays stands clear of the button that confirms it.
TEST_F(SceneOverlapTest, TheDateRatingsGainStandsClearOfItsButton) {
    eng::Scene* scene = run(FriendLayer::createScene(), 1.5);
    auto* friends = dynamic_cast<FriendLayer*>(scene->getChildren().front());
    ASSERT_NE(friends, nullptr);
    for (int stars = 1; stars <= 3; ++stars) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        friends->dateLayer = MaskLayer::create();
        friends->addChild(friends->dateLayer, 98);
        friends->dateStars = stars;
        friends->onEventFin(nullptr);
        harness->advance(1.5);
        expectApart({the("judge_btn_up" + std::to_string(stars) + ".png"), the("button_confirm.png"),
                     the("judge_word_" + std::to_string(stars) + ".png")},
                    "date rating");
        friends->dateLayer->removeFromParent();
    }
}

// The guide's NEW badges sit on their buttons' corners, clear of the captions.
TEST_F(SceneOverlapTest, TheGuidesNewBadgesLeaveTheCaptionsClear) {
    player->boPlayermodel.tutorialDone = 0;
    run(ChestLayer::createScene(), 1.5);
    const auto badges = harness->findPicture("img_new.png");
    ASSERT_EQ(badges.size(), 2u);
    for (eng::Node* badge : badges) {
        eng::Node* button = badge->getParent();
        const Named tag = drawn(badge, "NEW");
        EXPECT_GT(tag.box.size.width, 0);
        for (eng::Node* child : button->getChildren()) {
            const std::string picture = child->getPictureName();
            if (child == badge || !child->isVisible() || !picture.starts_with("button_") ||
                picture.starts_with("button_choose"))
                continue;
            EXPECT_EQ(sharedPixels(badge, child), 0) << "NEW lies over " << picture;
        }
        // On the corner: over the button's upper right quarter.
        const eng::Rect box = worldBox(button);
        EXPECT_GT(tag.box.getMidX(), box.getMidX());
        EXPECT_GT(tag.box.getMidY(), box.getMidY());
    }
}

// The two buttons that rise from the dress-up button stand clear of it and of each other.
TEST_F(SceneOverlapTest, TheDressUpButtonsStandApart) {
    enterHub();
    ASSERT_TRUE(harness->tapPicture("button_dress up.png"));
    harness->advance(1);
    expectApart({the("button_dress up.png"), the("button_wardrobe.png"), the("button_make up.png")}, "hub");
}

}  // namespace
