#include "home/talkLayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HubFixture.h"
#include "core/BoPoint.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Label.h"
#include "eng/Menu.h"
#include "eng/Sprite.h"

class talkLayerTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        enterHub();  // 0.6 s of the talk layer's life
        for (eng::Node* child : hub->getChildren())
            if (auto* layer = dynamic_cast<talkLayer*>(child)) talk = layer;
        ASSERT_NE(talk, nullptr);
        EXPECT_EQ(talk->getLocalZOrder(), MainLayer::kOverlayZ);
        gold = player->boPlayermodel.gold;
    }

    void touchEveryBubbleSpot() {
        for (auto [x, y] : {std::pair{512, 809}, {458, 528}, {250, 481}}) harness->tap(BoPoint::spIOS1(x, y));
    }

    // Needs a bubble on stage, so the tests check the pointer before they call it.
    eng::Vec2 bubbleCentre() const { return eng::Harness::centreOf(talk->getTalkBubble()); }

    talkLayer* talk = nullptr;
    int gold = 0;
};

TEST_F(talkLayerTest, ATouchAtFourSecondsDoesNothingAndTheBubblePaysFiveGoldAfter) {
    // With the 0.6 s from set-up this is about 4.1 s. The next two waits lead to 5.6 s, still
    // without a bubble, and to 10.1 s, when one is up.
    harness->advance(3.5);
    touchEveryBubbleSpot();
    harness->advance(1.5);
    EXPECT_EQ(talk->getTalkBubble(), nullptr);
    EXPECT_EQ(player->boPlayermodel.gold, gold);

    harness->advance(4.5);
    ASSERT_NE(talk->getTalkBubble(), nullptr) << "a bubble ten seconds in";
    EXPECT_TRUE(talk->getTalkBubble()->isVisibleOnStage());
    EXPECT_FALSE(harness->findText("今天也要元气满满！").empty());

    harness->tap(bubbleCentre());
    harness->advance(0.45);
    EXPECT_EQ(talk->getTalkBubble(), nullptr);
    EXPECT_TRUE(shows("img_+5.png"));
    EXPECT_EQ(player->boPlayermodel.gold, gold) << "paid when the coin lands";
    harness->advance(1.0);
    EXPECT_EQ(player->boPlayermodel.gold, gold + talkLayer::kBubbleGold);
    EXPECT_FALSE(shows("img_+5.png"));
}

TEST_F(talkLayerTest, ATouchBesideTheBubbleAndASecondTouchWhilePoppingPayNothing) {
    harness->advance(9.7);
    ASSERT_NE(talk->getTalkBubble(), nullptr);
    const eng::Rect box = talk->getTalkBubble()->getBoundingBox();
    harness->tap({box.origin.x - 5, box.origin.y - 5});
    harness->advance(1.0);
    ASSERT_NE(talk->getTalkBubble(), nullptr);

    // Kept from before the first tap, because the second tap must hit the same spot while the
    // bubble is already popping.
    const eng::Vec2 centre = bubbleCentre();
    harness->tap(centre);
    harness->tap(centre);
    harness->advance(2.0);
    EXPECT_EQ(player->boPlayermodel.gold, gold + talkLayer::kBubbleGold);
}

TEST_F(talkLayerTest, TheNextBubbleComesTenSecondsAfterAPop) {
    harness->advance(9.7);
    ASSERT_NE(talk->getTalkBubble(), nullptr);
    harness->tap(bubbleCentre());
    harness->advance(0.5);
    ASSERT_EQ(talk->getTalkBubble(), nullptr);

    // With the 0.5 s above, 9.5 s have passed since the tap; the last wait makes it 10.6 s.
    harness->advance(9.0);
    EXPECT_EQ(talk->getTalkBubble(), nullptr);
    harness->advance(1.1);
    EXPECT_NE(talk->getTalkBubble(), nullptr);
}

// Wherever a bubble opens, every button of the hub stays in sight and under the finger.
TEST_F(talkLayerTest, NoBubbleCoversAButtonOfTheHub) {
    harness->advance(1.5);  // the buttons have slid in
    const auto worldBox = [](const eng::Node* node) {
        const eng::Vec2 low = node->getParent()->convertToWorldSpace(node->getBoundingBox().origin);
        return eng::Rect(low, node->getBoundingBox().size);
    };
    std::set<std::string> spots;
    for (long seed = 0; seed < 40 && spots.size() < 3; ++seed) {
        srand48(seed);
        talk->openAlert();
        eng::Sprite* bubble = talk->getTalkBubble();
        ASSERT_NE(bubble, nullptr);
        const eng::Rect box = worldBox(bubble);
        spots.insert(std::to_string(static_cast<int>(box.origin.x)) + "," +
                     std::to_string(static_cast<int>(box.origin.y)));
        for (eng::Node* button : hub->getMainMenu()->getChildren()) {
            if (!button->isVisibleOnStage()) continue;
            EXPECT_FALSE(box.intersectsRect(worldBox(button)))
                << "a bubble at " << box.origin.x << "," << box.origin.y << " covers the button at "
                << button->getPositionX() << "," << button->getPositionY();
        }
        bubble->removeFromParent();
    }
    EXPECT_EQ(spots.size(), 3u) << "all three spots were tried";
}

// The chatter bubble's coin is a reward like any other: it is in the save the moment it is paid.
TEST_F(HubFixture, ChatterGoldIsSavedWhenItIsPaid) {
    enterHub();
    talkLayer* talk = nullptr;
    for (eng::Node* child : hub->getChildren())
        if (auto* layer = dynamic_cast<talkLayer*>(child)) talk = layer;
    ASSERT_NE(talk, nullptr);
    const int gold = player->boPlayermodel.gold;
    harness->advance(10.0);
    ASSERT_NE(talk->getTalkBubble(), nullptr);
    harness->tap(eng::Harness::centreOf(talk->getTalkBubble()));
    harness->advance(1.5);
    ASSERT_EQ(player->boPlayermodel.gold, gold + talkLayer::kBubbleGold);

    WhyUserDefault::purgeShared();
    BoPlayerModel saved;
    Player::readProfileText(saved, WhyUserDefault::shared()->loadString(Player::kProfileKey));
    EXPECT_EQ(saved.gold, gold + talkLayer::kBubbleGold) << "a restart now would lose the coin";
}
