#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "eng/Label.h"

using namespace eng;

namespace {

class LabelFitTest : public media_test::MediaTest {};

// A text that needs more room than its box is reported, and said so in the log.
TEST_F(LabelFitTest, ALabelKnowsWhenItsTextOverflowsItsBox) {
    struct Case {
        const char* name;
        const char* text;
        Size box;
        bool overflows;
    } cases[] = {
        {"FitsItsBox", "一二三四五六", {100, 120}, false},
        {"TooManyLinesForTheBox", "一二三四五六七八九十一二三四五六七八九十", {100, 60}, true},
        {"OneLineInABoxAsHighAsItsLetters", "测试", {100, 26}, false},
        {"GrowsWithoutAHeight", "一二三四五六七八九十一二三四五六七八九十", {100, 0}, false},
        {"ALongWordIsCutToTheBox", "abcdefghijklmnopqrstuvwxyz", {100, 0}, false},
        {"ACharacterWiderThanTheBox", "一", {10, 0}, true},
        {"NoBoxNeverOverflows", "一二三四五六七八九十一二三四五六七八九十", {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture::start();
        Label* label = Label::createWithSystemFont(c.text, "Helvetica", 24, c.box);
        EXPECT_EQ(label->overflowsBox(), c.overflows);
        EXPECT_EQ(logged("text overflows its"), c.overflows ? 1u : 0u);
    }
    Label* label = Label::createWithSystemFont("一二", "Helvetica", 24, {100, 40});
    EXPECT_FALSE(label->overflowsBox());
    label->setString("一二三四五六七八九十一二三四五六");
    EXPECT_TRUE(label->overflowsBox());
}

// The log tells of the text as it is laid out, once, not of every step of a change in a batch.
TEST_F(LabelFitTest, ABatchOfChangesReportsItsOverflowOnce) {
    LogCapture::start();
    Label* label = Label::createWithSystemFont("一二三四五六七八九十", "Helvetica", 24, {100, 30});
    label->setHorizontalAlignment(TextHAlignment::CENTER);
    label->setVerticalAlignment(TextVAlignment::CENTER);
    label->setString("一二三四五六七八九十一二");
    EXPECT_TRUE(label->overflowsBox());
    EXPECT_TRUE(label->overflowsBox());
    EXPECT_EQ(logged("text overflows its 100x30 box: 一二三四五六七八九十一二"), 1u);
    EXPECT_EQ(logged("text overflows its"), 1u);
    label->setDimensions(100, 200);
    EXPECT_FALSE(label->overflowsBox());
    EXPECT_EQ(logged("text overflows its"), 1u);
}

// A label is laid out when it goes on stage, so the log tells of it even if nothing measures it.
TEST_F(LabelFitTest, ALabelGoingOnStageReportsItsOverflow) {
    LogCapture::start();
    Node* parent = Node::create();
    parent->addChild(Label::createWithSystemFont("一二三四五六七八九十", "Helvetica", 24, {100, 30}));
    EXPECT_EQ(logged("text overflows its"), 0u);
    parent->onEnter();
    EXPECT_EQ(logged("text overflows its 100x30 box"), 1u);
    parent->onExit();
}

}  // namespace
