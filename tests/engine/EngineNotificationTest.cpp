#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/NotificationCenter.h"

using namespace eng;

class EngineNotificationTest : public EngineFixture {
protected:
    void TearDown() override {
        // The centre is shared and outlives the test, while the callbacks refer to the fixture and
        // to locals of the test body, so they must be gone before another test posts.
        for (Node* n : {a, b, c}) center->removeAllObservers(n);
        EngineFixture::TearDown();
    }
    NotificationCenter* center = NotificationCenter::getInstance();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    std::vector<std::string> calls;
};

TEST_F(EngineNotificationTest, ObserverRemovedDuringAPostIsNotCalled) {
    center->addObserver(
        a,
        [&](Ref*) {
            calls.push_back("a");
            center->removeAllObservers(b);
            center->addObserver(
                c, [&](Ref*) { calls.push_back("c"); }, "changeResourece");
        },
        "changeResourece");
    center->addObserver(
        b, [&](Ref*) { calls.push_back("b"); }, "changeResourece");
    center->postNotification("changeResourece");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    center->postNotification("changeResourece");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "c"}));
}

TEST_F(EngineNotificationTest, NamesSendersAndRemoval) {
    Ref* seen = nullptr;
    center->addObserver(
        a, [&](Ref* o) { seen = o, calls.push_back("a"); }, "x");
    center->addObserver(
        a, [&](Ref*) { calls.push_back("duplicate"); }, "x");
    center->addObserver(
        b, [&](Ref*) { calls.push_back("b from c"); }, "x", c);
    center->addObserver(
        b, [&](Ref*) { calls.push_back("b y"); }, "y");
    center->postNotification("x", a);
    EXPECT_EQ(seen, a);
    center->postNotification("x", c);
    center->removeObserver(b, "y");
    center->postNotification("y");
    EXPECT_EQ(center->removeAllObservers(a), 1);
    center->postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b from c"}));
}
