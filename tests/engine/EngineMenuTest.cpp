/*
 * Checks which menu item a touch fires and which touches the menu lets through to a listener
 * underneath. SetUp puts the menu on the layer that also carries a listener refusing what it is
 * offered. Item callbacks and that listener write into the shared `calls`, so its contents tell
 * who got a touch. The tests send touches through the director, run a frame and then compare.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MenuItemToggle.h"

using namespace eng;

// Two 100 x 50 buttons centred at (200, 300) and (400, 300), over a layer that records what reaches it.
class EngineMenuTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* below = EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so a touch adds at most one "below", from
        // its began.
        below->onTouchBegan = [this](Touch*, Event*) { return calls.push_back("below"), false; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, layer);
        left = button("left", {200, 300});
        right = button("right", {400, 300});
        menu = Menu::create(left, right, nullptr);
        menu->setPosition(0, 0);
        layer->addChild(menu);
    }
    MenuItemSprite* button(const std::string& name, Vec2 at) {
        auto box = [] {
            Node* n = Node::create();
            n->setContentSize({100, 50});
            return n;
        };
        // `left` and `right` are read when the item fires, after SetUp has assigned them. Captured
        // by value here they would still be null.
        auto* item = MenuItemSprite::create(box(), box(), [this, name](Ref* sender) {
            calls.push_back(name);
            EXPECT_EQ(sender, name == "left" ? left : right);
        });
        item->setPosition(at);
        return item;
    }
    // The first point presses, the last lifts and those between are moves, so the path must not be
    // empty. The lift point gets no move of its own: in the "slid" case only the lift reaches the
    // right item.
    void touch(std::vector<Vec2> path) {
        director->touchBegan(1, path.front());
        for (size_t i = 1; i + 1 < path.size(); ++i) director->touchMoved(1, path[i]);
        director->touchEnded(1, path.back());
        frames(1);
    }
    std::vector<std::string> calls;
    MenuItemSprite* left = nullptr;
    MenuItemSprite* right = nullptr;
    Menu* menu = nullptr;
};

TEST_F(EngineMenuTest, FiresTheItemUnderTheFingerWhenLiftedThere) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        std::vector<std::string> expected;
    };
    // The left item covers x 150 to 250 and y 275 to 325, so the edge case uses points one unit
    // inside opposite corners. x = 300 is in the gap, as the right item starts at 350.
    const Case cases[] = {
        {"tap", {{200, 300}, {200, 300}}, {"left"}},
        {"edge of the item", {{151, 276}, {249, 324}}, {"left"}},
        {"released off the item", {{200, 300}, {200, 360}}, {}},
        {"slid onto the other item", {{200, 300}, {300, 300}, {400, 300}}, {"right"}},
        {"left and came back", {{200, 300}, {200, 500}, {210, 310}}, {"left"}},
        {"between the items", {{300, 300}, {300, 300}}, {"below"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        touch(c.path);
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(EngineMenuTest, DisabledOrHiddenItemsAndMenusLetTheTouchThrough) {
    left->setEnabled(false);
    touch({{200, 300}, {200, 300}});
    right->setVisible(false);
    touch({{400, 300}, {400, 300}});
    right->setVisible(true);
    menu->setEnabled(false);
    touch({{400, 300}, {400, 300}});
    menu->setEnabled(true);
    // Hiding the layer takes the menu out of play, yet the listener attached to that same layer
    // still logs the touch.
    layer->setVisible(false);
    touch({{400, 300}, {400, 300}});
    EXPECT_EQ(calls, (std::vector<std::string>{"below", "below", "below", "below"}));
}

TEST_F(EngineMenuTest, PressedItemShowsItsSelectedImage) {
    director->touchBegan(1, {200, 300});
    frames(1);
    EXPECT_TRUE(left->isSelected());
    EXPECT_FALSE(left->getNormalImage()->isVisible());
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    director->touchEnded(1, {200, 300});
    frames(1);
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(left->getNormalImage()->isVisible());
}

TEST_F(EngineMenuTest, RemovingTheMenuFromItsCallbackIsSafe) {
    // Replaces the callback that logs "left". The push after the removal still reads the captured
    // `this`, so the callback has to stay alive until it returns.
    left->setCallback([this](Ref*) {
        menu->removeFromParent();
        calls.push_back("gone");
    });
    touch({{200, 300}, {200, 300}});
    EXPECT_EQ(calls, (std::vector<std::string>{"gone"}));
    touch({{200, 300}, {200, 300}});
    EXPECT_EQ(calls, (std::vector<std::string>{"gone", "below"}));
}

TEST_F(EngineMenuTest, ToggleMovesOnBeforeCallingBack) {
    std::vector<size_t> seen;
    auto* toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        MenuItem::create(), MenuItem::create(), MenuItem::create(), nullptr);
    for (auto& item : toggle->getSubItems()) item->setContentSize({40, 40});
    // These two changes end at index 0 and call nothing back: `seen` holds just the four taps, 1,
    // 2, round to 0, then 1.
    toggle->setSelectedIndex(1);
    toggle->setSelectedIndex(0);
    toggle->setPosition(500, 500);
    menu->addChild(toggle);
    for (int i = 0; i < 4; ++i) touch({{500, 500}, {500, 500}});
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 0, 1}));
}
