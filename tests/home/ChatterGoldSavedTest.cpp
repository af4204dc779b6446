#include <gtest/gtest.h>

#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Sprite.h"
#include "home/talkLayer.h"
#include "HubFixture.h"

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
