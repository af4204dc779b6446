#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "../TextContrast.h"
#include "ScreensFixture.h"
#include "core/BoPoint.h"
#include "dressup/finalyScrollviewLayer.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/Scene.h"
#include "home/EveryGift.h"
#include "home/MainLayer.h"
#include "home/talkLayer.h"
#include "minigames/CardSprite.h"
#include "minigames/GameAdventure.h"
#include "minigames/Gamecard.h"
#include "minigames/Gameturntable.h"
#include "minigames/PuzzleLayer.h"
#include "opening/beganSecne.h"
#include "opening/call_nameLayer.h"
#include "story/EventLayer.h"
#include "story/FriendLayer.h"
#include "story/GameLife.h"
#include "ui/StoreAlert.h"

// Every fixed text of the game, read where the game shows it, over what is drawn behind it there:
// texts at least 4.5 : 1, the titles that ribbons carry at least 3 : 1.
namespace {

constexpr double kBodyText = 4.5;
constexpr double kRibbonTitle = 3.0;

// Pictures that carry a title as a ribbon does.
const std::set<std::string> kRibbons = {"out_tips.png"};

void collectLabels(eng::Node* node, std::vector<eng::Label*>& found) {
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<eng::Label*>(node); label && !label->getString().empty()) found.push_back(label);
    for (eng::Node* child : node->getChildren()) collectLabels(child, found);
}

eng::Label* firstLabel(eng::Node* root) {
    std::vector<eng::Label*> labels;
    collectLabels(root, labels);
    return labels.empty() ? nullptr : labels.front();
}

class TextContrastTest : public ScreensFixture {
protected:
    // Every text under `root` reads against its background; returns how many were on the screen.
    int expectReadable(eng::Node* root, const std::string& where) {
        std::vector<eng::Label*> labels;
        collectLabels(root, labels);
        int measured = 0;
        for (eng::Label* label : labels) measured += expectReadable(label, where) ? 1 : 0;
        return measured;
    }

    // False when nothing of the text shows (off the screen, covered or not yet faded in).
    bool expectReadable(eng::Label* label, const std::string& where) {
        if (!label->isVisibleOnStage() || label->getDisplayedOpacity() < 255) return false;
        const text_contrast::Reading reading = text_contrast::measure(*harness, label);
        if (reading.ink == 0) return false;
        const eng::Node* parent = label->getParent();
        const std::string on = parent ? parent->getPictureName() : "";
        const bool ribbon = kRibbons.count(on) != 0;
        const eng::Vec2 at = eng::Harness::centreOf(label);
        EXPECT_GE(reading.ratio, ribbon ? kRibbonTitle : kBodyText)
            << where << ": \"" << label->getString() << "\" at (" << at.x << ", " << at.y << ")"
            << (on.empty() ? "" : " on " + on);
        return true;
    }

    // Each text `label` shows in turn, in its box.
    void expectEveryTextReadable(eng::Label* label, const std::vector<std::string>& texts, const std::string& where) {
        ASSERT_NE(label, nullptr) << where;
        const std::string shown = label->getString();
        for (const std::string& text : texts) {
            label->setString(text);
            EXPECT_TRUE(expectReadable(label, where)) << where << ": \"" << text << "\" does not show";
        }
        label->setString(shown);
    }

    bool tapAndSettle(const std::string& picture, double settle, int nth = 1) {
        const bool found = harness->tapPicture(picture, nth);
        harness->advance(settle);
        return found;
    }

    // Taps whatever the event on stage waits for, reading the screen before each tap.
    void readEventToEnd(const std::string& where) {
        for (int frame = 0; frame < 60 * 120 && EventLayer::onStage(); ++frame) {
            eng::Node* target = EventLayer::onStage()->tapTarget();
            if (!target) {
                harness->step();
                continue;
            }
            harness->advance(0.6);  // a line rolls in, a choice slides in
            expectReadable(running(), where);
            if (EventLayer::onStage() && (target = EventLayer::onStage()->tapTarget()))
                harness->tap(eng::Harness::centreOf(target));
        }
        EXPECT_EQ(EventLayer::onStage(), nullptr) << where << " did not end";
    }

    void openNotice(const std::function<void(StoreAlert*)>& fill) {
        StoreAlert* alert = StoreAlert::create4b({0, 0, 0, 128});
        running()->addChild(alert, 100);
        fill(alert);
        harness->advance(0.5);  // the panel pops in
        notice = alert;
    }

    void closeNotice() {
        if (notice) notice->removeFromParent();
        notice = nullptr;
    }

    StoreAlert* notice = nullptr;
};

TEST_F(TextContrastTest, TheTitleAndTheNewProfileSetup) {
    run(beganSecne::createScene(), 3);
    EXPECT_GE(expectReadable(running(), "title"), 1);
    player->newGameFile();
    run(call_nameLayer::createScene(), 0.6);
    harness->tap({320, 568});
    harness->advance(0.2);
    EXPECT_GE(expectReadable(running(), "setup"), 5);
    for (int picker : {1, 3}) {
        ASSERT_TRUE(tapAndSettle("button_day month blood.png", 0.5, picker));
        EXPECT_GE(expectReadable(running(), "setup picker"), 4);
        harness->tap(eng::Harness::centreOf(harness->findText("1").empty() ? harness->findText("A").front()
                                                                           : harness->findText("1").back()));
        harness->advance(0.5);
    }
}

TEST_F(TextContrastTest, TheHubItsChatterStatusAndTasks) {
    enterHub();
    harness->advance(1);
    talkLayer* talk = nullptr;
    for (eng::Node* child : hub->getChildren())
        if ((talk = dynamic_cast<talkLayer*>(child))) break;
    ASSERT_NE(talk, nullptr);
    const eng::ValueVector lines = eng::FileUtils::getInstance().getValueVectorFromFile(talkLayer::kTalksFile);
    std::set<std::string> bubbles;
    for (long seed = 0; bubbles.size() < 3 && seed < 50; ++seed) {
        srand48(seed);
        talk->openAlert();
        eng::Sprite* bubble = talk->getTalkBubble();
        ASSERT_NE(bubble, nullptr);
        if (bubbles.insert(bubble->getPictureName()).second) {
            std::vector<std::string> texts;
            for (const eng::Value& line : lines) texts.push_back(line.asString());
            expectEveryTextReadable(firstLabel(bubble), texts, "chatter on " + bubble->getPictureName());
        }
        bubble->removeFromParent();
    }
    EXPECT_EQ(bubbles.size(), 3u);

    ASSERT_TRUE(tapAndSettle("button_status.png", 1.5));
    EXPECT_GE(expectReadable(running(), "status"), 2);
    ASSERT_TRUE(tapAndSettle("button_back_m.png", 1.5));

    BoStoreModel& tables = player->boStoremodel;
    tables.phoneTaskTable.push_back(
        eng::ValueMap{{"phone", "330"}, {"place", "3"}, {"word", "帮公园的花店做宣传"}, {"condition", "0"}});
    tables.phoneTaskTable.push_back(
        eng::ValueMap{{"phone", "230"}, {"place", "2"}, {"word", "去咖啡厅帮忙"}, {"condition", "0"}});
    player->boPlayermodel.phoneTasksInUse = {"330", "230"};
    TextMap& state = player->boPlayermodel.missionState;
    state["MBegan1"] = std::to_string(BoPoint::getNowTime() - 60);
    state["Mid1"] = tables.missions.begin()->first;
    ASSERT_TRUE(tapAndSettle("button_memo.png", 1.5));
    EXPECT_GE(expectReadable(running(), "tasks"), 10);
}

TEST_F(TextContrastTest, TheGuideBoxAtTheStartOfTheGame) {
    player->boPlayermodel.tutorialDone = 0;
    enterHub();
    playEvents();
    harness->advance(1);
    EXPECT_GE(expectReadable(running(), "guide box"), 2);
}

TEST_F(TextContrastTest, EveryNoticeText) {
    run(eng::Scene::create(), 0.6);
    const eng::ValueMap messages = eng::FileUtils::getInstance().getValueMapFromFile("data/RBS.plist");
    ASSERT_FALSE(messages.empty());
    std::vector<std::string> small;
    for (const auto& [key, text] : messages) small.push_back(BoPoint::RB(BoPoint::toInt(key)));
    for (const char* text : {finalyScrollviewLayer::kLevelTooLow, EveryGift::kDeanNotice, FriendLayer::kGiftHint,
                             MainLayer::kNewClothesNotice})
        small.push_back(text);
    openNotice([](StoreAlert* a) { a->initWithSmallString("?"); });
    expectEveryTextReadable(firstLabel(notice), small, "small notice");
    closeNotice();
    openNotice([](StoreAlert* a) { a->functionBigString(beganSecne::kApology); });
    EXPECT_EQ(expectReadable(notice, "apology"), 1);
    closeNotice();
    openNotice([](StoreAlert* a) { a->initWithNameGoldAndWords("", "120", "确定要买下它吗？"); });
    EXPECT_GE(expectReadable(notice, "purchase"), 1);
    closeNotice();
}

// The guided opening's first event (narration, both sides' name plates, a choice) and a date.
TEST_F(TextContrastTest, TheStoryAsItIsTold) {
    eng::FileUtils::getInstance().setSearchPaths({PELLOWIN_BUILD_DATA});
    for (int id : {1, 3021}) {
        run(eng::Scene::create(), 0.6);
        auto* host = eng::Layer::create();
        running()->addChild(host);
        manager->addEvent(host, id, 100);
        readEventToEnd("event " + std::to_string(id));
    }
    eng::FileUtils::getInstance().setSearchPaths(searchPaths());
}

TEST_F(TextContrastTest, TheOutingDayItsBubblesAndResults) {
    player->boPlayermodel.firstTimeFlags["fistbouble"] = "0";
    manager->outingKind = "work";
    manager->currentPlace = 5;
    run(GameLife::createSceneWithType(eng::ValueMap{{"stage", 0}}), 1.5);
    EXPECT_GE(expectReadable(running(), "first-time hint"), 1);
    ASSERT_TRUE(tapAndSettle("bg_pop3.png", 1.5));
    EXPECT_GE(expectReadable(running(), "working day"), 1);
    ASSERT_TRUE(tapAndSettle("button_prompt.png", 0.6));
    EXPECT_GE(expectReadable(running(), "open bubble"), 3);
    ASSERT_TRUE(tapAndSettle("btn_endwork.png", 1));
    EXPECT_GE(expectReadable(running(), "work result"), 2);

    reopenMissionDay(1.2);
    EXPECT_GE(expectReadable(running(), "mission banner"), 2);
    harness->advance(3);
    EXPECT_GE(expectReadable(running(), "mission day"), 2);
    harness->moveClock(3600 * 3);
    harness->advance(1.5);
    EXPECT_GE(expectReadable(running(), "mission result"), 3);
}

TEST_F(TextContrastTest, TheCardsTheWheelAndThePuzzle) {
    run(Gamecard::createScene(), 0.6);
    ASSERT_TRUE(tapAndSettle("button_begin.png", 2.5));
    ASSERT_TRUE(tapAndSettle("poker_back.png", 4.5));
    auto* card = static_cast<Gamecard*>(running()->getChildren().front());
    std::vector<std::string> fortunes;
    for (const TextList& row : card->getFortunes())
        if (row.size() >= 3) fortunes.push_back(row[2]);
    ASSERT_EQ(fortunes.size(), 52u);
    expectEveryTextReadable(firstLabel(card->getDrawnCard()), fortunes, "fortune");

    player->boPlayermodel.gold = 1000;
    run(Gameturntable::createScene(), 0.6);
    ASSERT_TRUE(tapAndSettle("draw_button_begin.png", 1));
    ASSERT_TRUE(tapAndSettle("draw_button_over.png", 8.5));
    EXPECT_GE(expectReadable(running(), "wheel prize"), 1);

    run(PuzzleLayer::createScene(), 0.6);
    EXPECT_GE(expectReadable(running(), "puzzle"), 2);
    std::vector<std::string> details;
    for (const eng::Value& picture : eng::FileUtils::getInstance().getValueVectorFromFile("data/pazz.plist"))
        details.push_back(BoPoint::getFromMapV(picture.asValueMap(), "detail"));
    std::vector<eng::Label*> labels;
    collectLabels(running(), labels);
    for (eng::Label* label : labels)
        if (label->getSystemFontSize() < 30) expectEveryTextReadable(label, details, "puzzle detail");
}

TEST_F(TextContrastTest, EveryPageAnswerAndDeathOfTheAdventure) {
    eng::Scene* scene = run(GameAdventure::createScene(), 0.6);
    auto* game = static_cast<GameAdventure*>(scene->getChildren().front());
    ASSERT_GT(game->nodes.size(), 57u);
    for (int i = 0; i < static_cast<int>(game->nodes.size()); ++i) {
        game->gotoLayer(i);
        harness->step();
        EXPECT_GE(expectReadable(game->page, "adventure node " + std::to_string(i)),
                  i == GameAdventure::kEndNode ? 2 : 3);
    }
    game->gotoLayer(0);
    harness->step();
    ASSERT_TRUE(harness->tapPicture("choose1.png", 2));
    harness->advance(1.5);
    ASSERT_NE(game->gameOverMenu, nullptr);
    std::vector<std::string> deaths;
    for (const eng::Value& node : game->nodes) {
        const std::string dead = BoPoint::getFromMapV(node.asValueMap(), "dead");
        if (!dead.empty()) deaths.push_back(BoPoint::m_replace(dead, "\n", "S"));
    }
    expectEveryTextReadable(firstLabel(game->gameOverMenu), deaths, "death");
}

}  // namespace
