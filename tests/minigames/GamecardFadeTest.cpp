/*
 * Draws one card from the finished deal and samples the opacity of its sides just after the tap,
 * about half-way and at the end of the fade.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "minigames/CardSprite.h"
#include "minigames/Gamecard.h"

namespace {

class GamecardFadeTest : public MiniGameFixture {};

// The drawn card grows out of nothing: its face-down side fades in over 1.5 s from transparent.
TEST_F(GamecardFadeTest, TheDrawnCardFadesInFromTransparent) {
    Gamecard* game = start<Gamecard>();
    ASSERT_TRUE(harness->tapPicture("button_begin.png"));
    // Waits for the deal to end, since cards ignore taps until then.
    harness->advance(2.1);
    ASSERT_TRUE(harness->tapPicture("poker_back.png", 20));
    ASSERT_NE(game->getDrawnCard(), nullptr);
    eng::Node* back = game->getDrawnCard()->getChildByTag(CardSprite::kBackTag);
    eng::Node* front = game->getDrawnCard()->getChildByTag(CardSprite::kFrontTag);
    ASSERT_NE(back, nullptr);
    harness->step();
    EXPECT_LT(back->getDisplayedOpacity(), 20);
    // An even fade reaches about 0.7 / 1.5 * 255 = 119 here, well inside the limits of 100 and
    // 160.
    harness->advance(0.7);
    EXPECT_GT(back->getDisplayedOpacity(), 100);
    EXPECT_LT(back->getDisplayedOpacity(), 160);
    EXPECT_LT(front->getDisplayedOpacity(), 160) << "what is printed on the card fades with it";
    shot("cards-fading-in");
    harness->advance(0.8);
    EXPECT_EQ(back->getDisplayedOpacity(), 255);
}

}  // namespace
