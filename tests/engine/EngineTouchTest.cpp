#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"

using namespace eng;

class EngineTouchTest : public EngineFixture {
protected:
    // A listener on `node` that logs "<name> <phase>" and claims when `claim` says so.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and flags are captured by copy because the listener is called after `listen`
        // has returned. The comma expression logs first and then yields `claim`.
        l->onTouchBegan = [=, this](Touch*, Event*) { return calls.push_back(name + " began"), claim; };
        l->onTouchMoved = [=, this](Touch*, Event*) { calls.push_back(name + " moved"); };
        l->onTouchEnded = [=, this](Touch*, Event*) { calls.push_back(name + " ended"); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* child(int z) {
        Node* n = Node::create();
        layer->addChild(n, z);
        return n;
    }
    void tap() {
        director->touchBegan(1, {5, 5});
        director->touchMoved(1, {6, 6});
        director->touchEnded(1, {6, 6});
        frames(1);
    }
    std::vector<std::string> calls;
};

TEST_F(EngineTouchTest, TopmostIsAskedFirstAndSwallowingStopsTheBegan) {
    // The nodes are created in an order that differs from their z, so the result cannot come from
    // creation order. The top listener swallows what it claims, and the two below hear nothing.
    Node* bottom = child(0);
    Node* top = child(5);
    Node* middle = child(1);
    listen(bottom, "bottom", true, false);
    listen(top, "top", true, true);
    listen(middle, "middle", true, false);
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"top began", "top moved", "top ended"}));
}

TEST_F(EngineTouchTest, NonSwallowingClaimsShareTheTouchAndRefusalsHearNoMore) {
    Node* a = child(2);
    Node* b = child(1);
    Node* c = child(0);
    listen(a, "a", true, false);
    listen(b, "b", false, true);  // refuses: its swallowing does not matter
    listen(c, "c", true, false);
    tap();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a began", "b began", "c began", "a moved", "c moved", "a ended", "c ended"}));
}

TEST_F(EngineTouchTest, ListenersOfNodesOffStageAreNotAsked) {
    Node* gone = child(1);
    // The extra reference keeps the node alive once its parent lets go, so the test covers a
    // listener whose node exists but is off the stage. Were it asked, it would swallow the touch
    // and "stays" would log nothing.
    gone->retain();
    listen(gone, "gone", true, true);
    listen(child(0), "stays", true, false);
    gone->removeFromParent();
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"stays began", "stays moved", "stays ended"}));
    gone->release();
}

TEST_F(EngineTouchTest, RemovingAListenerDuringDispatchTakesEffectAtOnce) {
    Node* top = child(1);
    Node* below = child(0);
    auto* lower = listen(below, "below", true, false);
    auto* upper = EventListenerTouchOneByOne::create();
    // Runs before `lower` gets its turn. On the first tap `lower` is already out, and the listener
    // just added is not asked yet, so nothing is logged. On the second tap that one answers, while
    // the one added then has to wait in turn.
    upper->onTouchBegan = [&](Touch*, Event*) {
        director->getEventDispatcher()->removeEventListener(lower);
        listen(top, "added", true, false);
        return false;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(upper, top);
    tap();
    EXPECT_TRUE(calls.empty());
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"added began", "added moved", "added ended"}));
}

TEST_F(EngineTouchTest, FixedPrioritiesGoAroundTheSceneGraph) {
    listen(child(0), "graph", true, false);
    auto fixed = [&](int priority, std::string name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [=, this](Touch*, Event*) { return calls.push_back(name), false; };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    // Registered out of order on purpose of the check: negative priorities run before the scene
    // graph, lowest first, and positive ones after it. "after" is still reached because "graph"
    // claims without swallowing.
    fixed(5, "after");
    fixed(-1, "second");
    fixed(-7, "first");
    director->touchBegan(1, {0, 0});
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "graph began", "after"}));
}

TEST_F(EngineTouchTest, TouchRemembersWhereItStartedAndWas) {
    Vec2 start, previous, now;
    auto* l = EventListenerTouchOneByOne::create();
    // Claiming is required here, since a listener that refuses the began does not hear the end.
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [&](Touch* t, Event*) {
        // The previous location is that of the last event before this one, the move to (3, 4), not
        // the start.
        start = t->getStartLocation(), previous = t->getPreviousLocation(), now = t->getLocation();
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    director->touchBegan(3, {1, 2});
    director->touchMoved(3, {3, 4});
    director->touchEnded(3, {5, 6});
    frames(1);
    EXPECT_EQ(start, Vec2(1, 2));
    EXPECT_EQ(previous, Vec2(3, 4));
    EXPECT_EQ(now, Vec2(5, 6));
}
