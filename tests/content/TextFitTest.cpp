#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../PanelLayout.h"
#include "../home/HubFixture.h"
#include "core/BoPoint.h"
#include "core/CCSVParse.h"
#include "dressup/finalyScrollviewLayer.h"
#include "eng/FileUtils.h"
#include "eng/FontRenderer.h"
#include "eng/Label.h"
#include "eng/Menu.h"
#include "eng/Scene.h"
#include "home/EveryGift.h"
#include "home/MainLayer.h"
#include "home/talkLayer.h"
#include "minigames/GameAdventure.h"
#include "minigames/Gamecard.h"
#include "minigames/PuzzleLayer.h"
#include "opening/beganSecne.h"
#include "story/EventLayer.h"
#include "story/FriendLayer.h"
#include "story/GameLife.h"
#include "ui/StoreAlert.h"

// Every fixed text of the game, set in the box the game gives it: the message table and the other
// notices, the fortunes, the chatter, the adventure's pages and what the story's people say.
namespace {

// The longest name the setup takes, put in for "$myname".
const std::string kLongestName = "七个字的名字啊";

// Goes depth first, a parent before its children, and looks below labels too. It appends to found
// without clearing it.
void collectLabels(eng::Node* node, std::vector<eng::Label*>& found) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) found.push_back(label);
    for (eng::Node* child : node->getChildren()) collectLabels(child, found);
}

eng::TextExtent layoutOf(const eng::Label* label) {
    return eng::FontRenderer::measure(label->getString(),
                                      {label->getSystemFontName(), label->getSystemFontSize(), label->getDimensions()});
}

// Where the lines of a boxed label lie in the window, as its alignment sets them in the box.
eng::Rect textExtent(const eng::Label* label) {
    const eng::Rect box = panel_layout::worldBox(label);
    const eng::Size text = layoutOf(label).size;
    // Starts from left and top alignment, and the tests below override either axis. The y axis
    // grows upwards, so the top is getMaxY. In a box from x 100 to 300, a text 120 wide starts at
    // 100 when left, 140 when centred and 180 when right.
    float x = box.getMinX(), y = box.getMaxY() - text.height;
    if (label->getHorizontalAlignment() == eng::TextHAlignment::CENTER) x = box.getMidX() - text.width / 2;
    if (label->getHorizontalAlignment() == eng::TextHAlignment::RIGHT) x = box.getMaxX() - text.width;
    if (label->getVerticalAlignment() == eng::TextVAlignment::CENTER) y = box.getMidY() - text.height / 2;
    if (label->getVerticalAlignment() == eng::TextVAlignment::BOTTOM) y = box.getMinY();
    return {x, y, text.width, text.height};
}

// The generated panels draw their frame and its dashed line within 8 % of their shorter side.
eng::Rect faceOf(const eng::Node* picture) {
    // The margin follows the shorter side: a picture of 400 by 250 loses 20 on each edge.
    const eng::Size& size = picture->getContentSize();
    return panel_layout::inset(panel_layout::worldBox(picture), 0.08f * std::min(size.width, size.height));
}

// Every text in a box fits it, and its lines lie inside the frame of the picture it is printed on.
void expectTextsFit(eng::Node* root) {
    std::vector<eng::Label*> labels;
    collectLabels(root, labels);
    for (eng::Label* label : labels) {
        EXPECT_FALSE(label->overflowsBox()) << label->getString();
        auto* picture = label->getParent();
        // The frame check needs a label with a fixed width whose direct parent is a picture; a
        // picture further up the tree is not looked for.
        if (label->getDimensions().width > 0 && picture && !picture->getPictureName().empty()) {
            EXPECT_TRUE(panel_layout::contains(faceOf(picture), textExtent(label)))
                << label->getString() << " runs over the frame of " << picture->getPictureName();
        }
    }
}

// No line opens with a closing mark, none ends on an opening one.
void expectTypeset(const eng::TextExtent& text, const std::string& what) {
    static const std::vector<std::string> closing = {"，", "。", "、", "！", "？", "；",
                                                     "：", "」", "』", "）", "》", "…"};
    static const std::vector<std::string> opening = {"「", "『", "（", "《"};
    for (const std::string& line : text.lines) {
        for (const std::string& mark : closing) EXPECT_FALSE(line.starts_with(mark)) << what << ": " << line;
        for (const std::string& mark : opening) EXPECT_FALSE(line.ends_with(mark)) << what << ": " << line;
    }
}

// Returns the raw lines, not yet cut into cells. An unreadable file gives an empty list rather
// than a failure here, so the callers guard themselves with a minimum count.
TextList scriptLines(const std::string& file) {
    CCSVParse parse(std::cin, ",");
    parse.openFile(file);
    return parse.lines;
}

// Adds an empty running scene to the hub, for the notices to hang in. Tests that ask a label
// alone, without a parent, do not touch it.
class TextFitTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        scene = eng::Scene::create();
        harness->runScene(scene);
        harness->advance(0.6);
    }

    // Hangs a new alert into the scene, lets fill set its text, checks it and takes it away again,
    // so that notices do not pile up over a loop. The trace carries what, which tells a failing
    // notice from its neighbours.
    void expectNoticeFits(const std::string& what, const std::function<void(StoreAlert*)>& fill) {
        SCOPED_TRACE(what);
        StoreAlert* alert = StoreAlert::create4b({0, 0, 0, 128});
        scene->addChild(alert, 100);
        fill(alert);
        // World boxes taken while the panel is still growing would not be the final ones, so the
        // time must pass before the check.
        harness->advance(0.5);  // the panel pops in
        expectTextsFit(alert);
        alert->removeFromParent();
    }

    eng::Scene* scene = nullptr;
};

// An empty table would make the loop pass without checking a thing, hence the assertion before it.
TEST_F(TextFitTest, EveryNoticeTextFitsItsPanel) {
    const eng::ValueMap messages = eng::FileUtils::getInstance().getValueMapFromFile("data/RBS.plist");
    ASSERT_FALSE(messages.empty());
    // The key is turned into its number in the capture, so the lambda holds a plain int of its
    // own.
    for (const auto& [key, text] : messages)
        expectNoticeFits("message " + key, [n = BoPoint::toInt(key)](StoreAlert* a) { a->initWithRBS(n); });
    for (const char* text : {finalyScrollviewLayer::kLevelTooLow, EveryGift::kDeanNotice, FriendLayer::kGiftHint,
                             MainLayer::kNewClothesNotice})
        expectNoticeFits(text, [text](StoreAlert* a) { a->initWithSmallString(text); });
    expectNoticeFits("apology", [](StoreAlert* a) { a->functionBigString(beganSecne::kApology); });
}

TEST_F(TextFitTest, EveryFortuneHintPictureNoteAndLineOfChatterFitsItsBox) {
    const TextList fortunes = scriptLines(Gamecard::kFortuneFile);
    ASSERT_GT(fortunes.size(), 52u);
    for (size_t i = 1; i < fortunes.size(); ++i) {
        const TextList columns = BoPoint::split(fortunes[i], ",");
        if (columns.size() < 3) continue;
        eng::Label* fortune = Gamecard::fortuneLabel(columns[2]);
        EXPECT_FALSE(fortune->overflowsBox()) << columns[2];
        expectTypeset(layoutOf(fortune), columns[2]);
    }
    EXPECT_FALSE(GameLife::hintLabel()->overflowsBox());
    const eng::ValueVector pictures = eng::FileUtils::getInstance().getValueVectorFromFile("data/pazz.plist");
    ASSERT_FALSE(pictures.empty());
    for (const eng::Value& picture : pictures) {
        const std::string detail = BoPoint::getFromMapV(picture.asValueMap(), "detail");
        EXPECT_FALSE(PuzzleLayer::detailLabel(detail)->overflowsBox()) << detail;
    }
    const eng::ValueVector talks = eng::FileUtils::getInstance().getValueVectorFromFile("data/talks.plist");
    ASSERT_FALSE(talks.empty());
    for (const eng::Value& line : talks)
        EXPECT_FALSE(talkLayer::lineLabel(line.asString())->overflowsBox()) << line.asString();
}

// Runs the real adventure and jumps from page to page by index, so each page is checked as the
// game builds it. The index goes in the trace, since a label's text alone may not tell which page
// it is on.
TEST_F(TextFitTest, EveryPageAndAnswerOfTheAdventureFitsItsBox) {
    // Must come before createScene, so that whatever the scene loads is taken from the build's
    // data.
    eng::FileUtils::getInstance().setSearchPaths({PELLOWIN_BUILD_DATA});
    eng::Scene* adventure = GameAdventure::createScene();
    auto* game = dynamic_cast<GameAdventure*>(adventure->getChildren().front());
    harness->runScene(adventure);
    harness->step();
    ASSERT_GT(game->nodes.size(), 57u);
    for (int i = 0; i < static_cast<int>(game->nodes.size()); ++i) {
        SCOPED_TRACE(i);
        game->gotoLayer(i);
        // The page is read from the game again after each jump instead of being kept from an
        // earlier one.
        expectTextsFit(game->page);
        for (eng::Node* child : game->page->getChildren()) {
            // Answers lie three levels below the page's list of children: a menu, its buttons,
            // then the labels on a button. Other children are already covered by expectTextsFit.
            if (!dynamic_cast<eng::Menu*>(child)) continue;
            for (eng::Node* button : child->getChildren())
                for (eng::Node* answer : button->getChildren())
                    if (dynamic_cast<eng::Label*>(answer)) {
                        // Compares the right edges alone, and touching is allowed: on a button
                        // ending at x 500 an answer may end at 500 but not at 501.
                        EXPECT_LE(panel_layout::worldBox(answer).getMaxX(), panel_layout::worldBox(button).getMaxX())
                            << static_cast<eng::Label*>(answer)->getString();
                    }
        }
    }
}

// Takes the pages straight from the plist and needs no running game. A page without a "dead" entry
// is measured as "0", so the loop needs no special case.
TEST_F(TextFitTest, EveryDeathOfTheAdventureFitsItsScreen) {
    eng::FileUtils::getInstance().setSearchPaths({PELLOWIN_BUILD_DATA});
    const eng::ValueVector nodes = eng::FileUtils::getInstance().getValueVectorFromFile("data/writingGame.plist");
    ASSERT_GT(nodes.size(), 57u);
    for (const eng::Value& node : nodes) {
        const std::string dead = BoPoint::getFromMapV(node.asValueMap(), "dead");
        EXPECT_FALSE(GameAdventure::deathLabel(dead)->overflowsBox()) << dead;
    }
}

// Beside a portrait the box is narrower: every sentence must fit that one, set as a typesetter would.
TEST_F(TextFitTest, EverySentenceOfTheStoryFitsTheNarrowTextBox) {
    eng::FileUtils::getInstance().setSearchPaths({PELLOWIN_BUILD_DATA});
    // Built from EventLayer's own constants, so a change of font, size or box there is followed
    // here.
    const eng::TextStyle narrow{EventLayer::kTextFont, EventLayer::kTextSize, EventLayer::kNarrowTextBox};
    int sentences = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PELLOWIN_BUILD_DATA) / "csv")) {
        const std::string name = entry.path().filename().string();
        // The argument is a set of characters, not an ending: a name passes if it consists of
        // digits, the dot and the letters c, s and v. "12.csv" is taken, "under.csv" drops out at
        // its first letter.
        if (name.find_first_not_of("0123456789.csv") != std::string::npos) continue;
        for (const std::string& line : scriptLines("csv/" + name)) {
            const TextList row = BoPoint::split(line, ",");
            // A spoken row has "say" in its second column and the text in its sixth. A line feed
            // left at the front of a line stays in row[0] and does not disturb the comparison.
            if (row.size() < 6 || row[1] != "say") continue;
            // A bar divides the cell into sentences that are measured one by one, so "a|b" counts
            // as two.
            for (const std::string& said : BoPoint::split(row[5], "|")) {
                // The order is text, replacement, pattern. The name has to go in before measuring,
                // because the placeholder has a width of its own.
                const std::string text = BoPoint::m_replace(said, kLongestName, "$myname");
                const eng::TextExtent laidOut = eng::FontRenderer::measure(text, narrow);
                // The box width wraps the text, so a sentence that is too long shows up as too
                // much height.
                EXPECT_LE(laidOut.size.height, narrow.dimensions.height) << name << ": " << text;
                expectTypeset(laidOut, name);
                ++sentences;
            }
        }
    }
    // Keeps the test from passing when the name filter or the column check lets next to nothing
    // through.
    EXPECT_GT(sentences, 100);
}

}  // namespace
