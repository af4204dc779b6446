#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/EditBox.h"
#include "eng/EditBoxDelegate.h"
#include "eng/Label.h"

using namespace eng;

// A 400 x 64 box centred at (280, 528).
class EngineEditBoxTest : public EngineFixture, public EditBoxDelegate {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        box = EditBox::create(Size(400, 64), Node::create());
        box->setPosition(280, 528);
        box->setPlaceHolder("小美");
        box->setMaxLength(7);
        box->setDelegate(this);
        layer->addChild(box);
    }
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    // The frame at the end gives the director the chance to deliver both touches.
    void tap(Vec2 p) {
        director->touchBegan(1, p);
        director->touchEnded(1, p);
        frames(1);
    }
    EditBox* box = nullptr;
    std::vector<std::string> calls;
};

TEST_F(EngineEditBoxTest, TapFocusesAndReturnEndsBeforeReporting) {
    box->insertText("x");  // not focused: ignored
    // The box covers x from 80 to 480 and y from 496 to 560, so this lies just inside its left
    // edge.
    tap({100, 528});
    EXPECT_TRUE(box->isEditing());
    box->insertText("ab");
    box->sendReturn();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "changed ab", "ended", "return"}));
}

TEST_F(EngineEditBoxTest, TapElsewhereEndsEditing) {
    tap({280, 528});
    // Well above the top edge at 560.
    tap({280, 900});
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(EngineEditBoxTest, MaxLengthCountsCharactersNotBytes) {
    box->beginEditing();
    struct Step {
        const char* type;  // nullptr = backspace
        const char* expected;
    };
    const Step steps[] = {
        {"小美", "小美"},       {"abc", "小美abc"},   {"好朋友们", "小美abc好朋"}, {"x", "小美abc好朋"},
        {nullptr, "小美abc好"}, {nullptr, "小美abc"}, {"é", "小美abcé"},
    };
    for (const Step& s : steps) {
        if (s.type)
            box->insertText(s.type);
        else
            box->deleteBackward();
        EXPECT_EQ(box->getText(), s.expected) << (s.type ? s.type : "backspace");
    }
}

TEST_F(EngineEditBoxTest, LabelShowsPlaceholderUntilThereIsText) {
    EXPECT_EQ(box->getLabel()->getString(), "小美");
    box->setText("阿花");
    EXPECT_EQ(box->getLabel()->getString(), "阿花");
    box->setText("");
    EXPECT_EQ(box->getLabel()->getString(), "小美");
}

// While the box has the focus a bar after the text shows where typing goes, blinking every half
// second; without the focus there is none.
TEST_F(EngineEditBoxTest, ACaretAfterTheTextBlinksWhileEditing) {
    Node* caret = box->getCaret();
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->isVisible());
    tap({280, 528});
    EXPECT_TRUE(caret->isVisible());
    const float empty = caret->getPositionX();
    EXPECT_NEAR(empty, box->getLabel()->getPositionX(), 2) << "at the start, over the placeholder";
    box->insertText("小美");
    const Label* label = box->getLabel();
    EXPECT_NEAR(caret->getPositionX(), label->getPositionX() + label->getContentSize().width, 2) << "after the text";
    EXPECT_GT(caret->getPositionX(), empty + 20);
    std::vector<bool> shown;
    for (int half = 0; half < 4; ++half) {
        frames(30);
        shown.push_back(caret->isVisible());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    box->endEditing();
    frames(60);
    EXPECT_FALSE(caret->isVisible());
}

// What a tap at a point will focus, asked before the tap is dispatched (the browser raises the
// keyboard from inside the tap's handler).
TEST_F(EngineEditBoxTest, ShownAtFindsTheBoxATapThereWouldFocus) {
    EXPECT_EQ(EditBox::shownAt({100, 528}), box);
    EXPECT_EQ(EditBox::shownAt({479, 559}), box);
    EXPECT_EQ(EditBox::shownAt({481, 528}), nullptr);  // beside it
    EXPECT_EQ(EditBox::shownAt({280, 600}), nullptr);  // above it
    box->setEnabled(false);
    EXPECT_EQ(EditBox::shownAt({280, 528}), nullptr);
    box->setEnabled(true);
    layer->setVisible(false);
    EXPECT_EQ(EditBox::shownAt({280, 528}), nullptr);
    layer->setVisible(true);
    box->removeFromParent();
    EXPECT_EQ(EditBox::shownAt({280, 528}), nullptr);
}
