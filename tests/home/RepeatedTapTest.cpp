/*
 * Checks that the hub opens a single panel when its buttons are tapped in quick succession,
 * whether twice on one button or on two buttons in turn. The tests enter the hub, tap by position,
 * let the slides finish and count the MemoLayer children left on the hub.
 */
#include <algorithm>

#include "core/DesktopHost.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "home/MemoLayer.h"
#include "HubFixture.h"

// A button whose effect takes time starts it once, however quickly it is tapped again.
class RepeatedTapTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        DesktopHost::getInstance().setAnswer("c2d_canEveryDay", false);
    }

    int panelsOnHub() const {
        const auto& children = hub->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [](eng::Node* c) { return dynamic_cast<MemoLayer*>(c) != nullptr; }));
    }

    // Two taps on the same spot, three frames apart.
    void doubleTap(const std::string& picture) {
        // The spot is worked out before the first tap, so the second lands there even if the
        // button has begun to move away.
        const auto found = harness->findPicture(picture);
        ASSERT_FALSE(found.empty()) << picture;
        const eng::Vec2 spot = eng::Harness::centreOf(found.front());
        harness->tap(spot);
        harness->step();
        harness->tap(spot);
    }
};

TEST_F(RepeatedTapTest, TwoQuickTapsOnStatusOpenOnePanel) {
    enterHub();
    harness->advance(1.0);
    doubleTap("button_status.png");
    harness->advance(1.5);
    EXPECT_EQ(panelsOnHub(), 1);
    ASSERT_TRUE(harness->tapPicture("button_back_m.png"));
    // One back tap closes one panel, so a second one hidden beneath the first would still be
    // counted.
    harness->advance(1.5);
    EXPECT_EQ(panelsOnHub(), 0) << "a second panel stayed over the hub";
    // The menu is back, and the button works again.
    ASSERT_TRUE(harness->tapPicture("button_status.png"));
    harness->advance(1.5);
    EXPECT_EQ(panelsOnHub(), 1);
}

TEST_F(RepeatedTapTest, StatusThenTasksAtOnceOpensOnlyTheFirst) {
    enterHub();
    harness->advance(1.0);
    // Taken while the menu is at rest, for the same reason as in doubleTap.
    const eng::Vec2 tasks = eng::Harness::centreOf(harness->findPicture("button_memo.png").front());
    ASSERT_TRUE(harness->tapPicture("button_status.png"));
    harness->tap(tasks);
    harness->advance(1.5);
    EXPECT_EQ(panelsOnHub(), 1);
    EXPECT_TRUE(harness->findPicture("bg_staste.png").empty()) << "the task list slid in over the status panel";
}
