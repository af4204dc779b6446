#include "../../story/EventFixture.h"
#include "app/flow/FlowStorySteps.h"

class FlowStoryStepsTest : public EventFixture {
protected:
    const std::vector<std::string> story = {"1,say,,,1,出门吧",      "2,choose,,,a||去公园||3,b||回家||4",
                                            "3,coins,5,,10",         "4,coins,,,100",
                                            "5,word,,,一路上很安静", "6,fin"};
};

TEST_F(FlowStoryStepsTest, PlayEventsTapsThroughSpeechChoicesAndRollingText) {
    FlowStorySteps steps(*harness);
    start(9201, story);
    EXPECT_TRUE(steps.playEvents(FlowStorySteps::kDefaultTaps).held);
    EXPECT_EQ(host->finished, std::vector<int>{9201});
    EXPECT_EQ(player->boPlayermodel.gold, 10);  // the first choice
    EXPECT_TRUE(steps.playEvents(1).held);      // nothing on stage: nothing to do
}

TEST_F(FlowStoryStepsTest, PlayEventsFailsAfterTooManyTaps) {
    FlowStorySteps steps(*harness);
    start(9202, {"1,say,,,aside,一|二|三", "2,fin"});
    FlowRunner::Verdict verdict = steps.playEvents(2);
    EXPECT_FALSE(verdict.held);
    EXPECT_EQ(verdict.found, "event 9202");
}

TEST_F(FlowStoryStepsTest, ChoosePlaysUpToTheChoiceAndTapsIt) {
    FlowStorySteps steps(*harness);
    start(9203, story);
    EXPECT_FALSE(steps.choose(3).held);  // an invisible option
    ASSERT_NE(EventLayer::onStage(), nullptr);
    EXPECT_TRUE(steps.choose(2).held);
    EXPECT_EQ(player->boPlayermodel.gold, 100);
    EXPECT_TRUE(steps.playEvents(FlowStorySteps::kDefaultTaps).held);
    EXPECT_FALSE(steps.choose(1).held);
}
