#include "minigames/Gamecard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "../PanelLayout.h"
#include "MiniGameFixture.h"
#include "core/Player.h"
#include "eng/Label.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/Random.h"
#include "minigames/CardSprite.h"
#include "story/GoOutLaye.h"
#include "ui/StoreAlert.h"

namespace {

class GamecardTest : public MiniGameFixture {
protected:
    // Starts the game and deals, leaving the cards `after` seconds into the deal.
    void deal(double after) {
        game = start<Gamecard>();
        ASSERT_TRUE(harness->tapPicture("button_begin.png"));
        harness->advance(after);
    }

    // False as soon as one card is disabled, and also for an empty menu, so a deal that put out no
    // cards can't pass as ready.
    bool cardsEnabled() const {
        for (eng::Node* card : game->getCardMenu()->getChildren())
            if (!static_cast<eng::MenuItem*>(card)->isEnabled()) return false;
        return !game->getCardMenu()->getChildren().empty();
    }

    Gamecard* game = nullptr;
};

TEST(GamecardDeck, DrawsCoverTheFiftyTwoCardsAndNoOthers) {
    std::set<std::pair<int, int>> seen;
    eng::Random::seed(1);
    for (int draw = 0; draw < 5000; ++draw) {
        const auto [number, suit] = Gamecard::drawCard();
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 26);
        if (number <= 13)
            ASSERT_TRUE(suit == 1 || suit == 3) << number << " " << suit;
        else
            ASSERT_TRUE(suit == 2 || suit == 4) << number << " " << suit;
        seen.insert({number, suit});
    }
    EXPECT_EQ(seen.size(), 52u);
}

// A row too short to hold a fortune is passed over, and the earlier of two full rows wins. A card
// without a row gives an empty text, and "1x" does not count as 1.
TEST(GamecardDeck, FortuneIsTheFirstRowNamingTheCard) {
    const std::vector<TextList> rows = {
        {"x", "1", "bad"}, {"3", "1"}, {"3", "1", "first", "extra"}, {"3", "1", "second"}, {"3", "3", "other"}};
    EXPECT_EQ(Gamecard::fortuneFor(rows, 3, 1), "first");
    EXPECT_EQ(Gamecard::fortuneFor(rows, 3, 3), "other");
    EXPECT_EQ(Gamecard::fortuneFor(rows, 5, 1), "");
    EXPECT_EQ(Gamecard::fortuneFor({{"1x", "1", "no"}}, 1, 1), "");
}

TEST_F(GamecardTest, TheMapTakesThePriceSavesAndOpensTheCards) {
    player->boPlayermodel.gold = 150;
    buyFromMap("goout_s6.png");
    EXPECT_EQ(player->boPlayermodel.gold, 50);
    ASSERT_NE(onStage<Gamecard>(), nullptr);
    // A second player reads the profile afresh, so the 50 must have been saved and not just
    // changed in memory.
    Player saved;
    saved.loadProfile();
    EXPECT_EQ(saved.boPlayermodel.gold, 50);
}

TEST_F(GamecardTest, ThePackHasAFortuneForEveryCard) {
    game = start<Gamecard>();
    for (int number = 1; number <= 26; ++number)
        for (int suit : {number <= 13 ? 1 : 2, number <= 13 ? 3 : 4}) {
            EXPECT_NE(Gamecard::fortuneFor(game->getFortunes(), number, suit), "") << number << " " << suit;
        }
}

TEST_F(GamecardTest, TheCardComesFromTheRunsSeedNotTheClocksSecond) {
    game = start<Gamecard>();
    eng::Random::seed(7);
    const auto card = Gamecard::drawCard();
    eng::Random::seed(7);
    const TextList first = game->changeTalk();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], std::to_string(card.first));
    EXPECT_EQ(first[1], std::to_string(card.second));
    EXPECT_EQ(first[2], Gamecard::fortuneFor(game->getFortunes(), card.first, card.second));
    // Draws within one second no longer repeat one another.
    std::set<TextList> drawn;
    for (int i = 0; i < 10; ++i) drawn.insert(game->changeTalk());
    EXPECT_GT(drawn.size(), 1u);
}

TEST_F(GamecardTest, CardsCannotBeTappedWhileDealt) {
    deal(1.0);
    ASSERT_EQ(game->getCardMenu()->getChildren().size(), 40u);
    EXPECT_FALSE(cardsEnabled());
    ASSERT_TRUE(harness->tapPicture("poker_back.png", 40));
    EXPECT_EQ(game->getDrawnCard(), nullptr);
    harness->advance(1.1);
    EXPECT_TRUE(cardsEnabled());
    // Dealt into a fan from -30 degrees to 30, with a line under it saying what to do.
    EXPECT_NEAR(game->getCardMenu()->getChildren().front()->getRotation(), -30, 0.01);
    EXPECT_NEAR(game->getCardMenu()->getChildren().back()->getRotation(), 30, 0.01);
    ASSERT_NE(game->getHint(), nullptr);
    float lowest = 1e9f;
    for (eng::Node* card : game->getCardMenu()->getChildren())
        lowest = std::min(lowest, card->getBoundingBox().getMinY());
    EXPECT_LT(panel_layout::worldBox(game->getHint()).getMaxY(), lowest) << "the line lies on the cards";
}

TEST_F(GamecardTest, TappedCardTurnsOverWithItsFortuneThenLeadsBack) {
    deal(2.1);
    shot("cards-fan");
    eng::Random::seed(5);
    const TextList drawn = game->changeTalk();
    eng::Random::seed(5);
    ASSERT_TRUE(harness->tapPicture("poker_back.png", 20));
    ASSERT_NE(game->getDrawnCard(), nullptr);
    eng::Node* front = game->getDrawnCard()->getChildByTag(CardSprite::kFrontTag);
    eng::Node* back = game->getDrawnCard()->getChildByTag(CardSprite::kBackTag);
    EXPECT_FALSE(front->isVisible());
    EXPECT_FALSE(cardsEnabled());
    // Fade-in 1.5 s, 0.5 s wait, then the front shows half-way through the 1 s turn.
    harness->advance(2.7);
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
    EXPECT_EQ(harness->findPicture("poker_" + drawn[0] + ".png").size(), 2u);
    EXPECT_EQ(harness->findPicture("pokers_" + drawn[1] + ".png").size(), 2u);
    EXPECT_EQ(harness->findText(drawn[2]).size(), 1u);
    harness->advance(0.4);
    shot("cards-drawn");
    harness->tap({320, 300});
    EXPECT_EQ(game->getAlert(), nullptr) << "taps wait until the card has turned";
    harness->advance(1.0);
    harness->tap({320, 300});
    ASSERT_NE(game->getAlert(), nullptr);
    harness->advance(0.5);
    EXPECT_TRUE(shows("pop_augury_2.png"));
    shot("cards-close");
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->step();
    EXPECT_NE(onStage<GoOutLaye>(), nullptr);
}

class GamecardFadeTest : public MiniGameFixture {};

// The drawn card grows out of nothing: its face-down side fades in over 1.5 s from transparent.
TEST_F(GamecardFadeTest, TheDrawnCardFadesInFromTransparent) {
    Gamecard* game = start<Gamecard>();
    ASSERT_TRUE(harness->tapPicture("button_begin.png"));
    harness->advance(2.1);
    ASSERT_TRUE(harness->tapPicture("poker_back.png", 20));
    ASSERT_NE(game->getDrawnCard(), nullptr);
    eng::Node* back = game->getDrawnCard()->getChildByTag(CardSprite::kBackTag);
    eng::Node* front = game->getDrawnCard()->getChildByTag(CardSprite::kFrontTag);
    ASSERT_NE(back, nullptr);
    harness->step();
    EXPECT_LT(back->getDisplayedOpacity(), 20);
    harness->advance(0.7);
    EXPECT_GT(back->getDisplayedOpacity(), 100);
    EXPECT_LT(back->getDisplayedOpacity(), 160);
    EXPECT_LT(front->getDisplayedOpacity(), 160) << "what is printed on the card fades with it";
    shot("cards-fading-in");
    harness->advance(0.8);
    EXPECT_EQ(back->getDisplayedOpacity(), 255);
}

}  // namespace
