#include "ui/SaveFailureNotice.h"

#include "../FileSizeLimit.h"
#include "../SceneFixture.h"
#include "core/Scenes.h"
#include "eng/Director.h"
#include "eng/Scheduler.h"

namespace {

// The hub on stage over the real pack, with a new game whose saves go to the test's own folder.
class SaveFailureNoticeTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        startNewGame();
        SaveFailureNotice::watch();
        harness->runScene(Scenes::hub());
        harness->advance(1.0);
    }

    bool failedSave() {
        FileSizeLimit limit(64);
        return player->saveProfile();
    }

    size_t noticesShown() const { return harness->findText(SaveFailureNotice::kText).size(); }
};

TEST_F(SaveFailureNoticeTest, AFailedSaveIsToldOnTheSceneOnStageOnce) {
    ASSERT_TRUE(player->saveProfile());
    harness->advance(0.5);
    EXPECT_EQ(noticesShown(), 0u) << "a save that worked tells nothing";

    EXPECT_FALSE(failedSave());
    harness->advance(0.5);
    ASSERT_EQ(noticesShown(), 1u);
    eng::Node* layer = eng::Director::getInstance()->getRunningScene()->getChildren().front();
    EXPECT_NE(layer->getChildByTag(SaveFailureNotice::kTag), nullptr) << "on the scene's own layer";

    EXPECT_FALSE(failedSave());
    harness->advance(0.5);
    EXPECT_EQ(noticesShown(), 1u) << "one notice while it is open";

    harness->tap(eng::Harness::centreOf(harness->findText(SaveFailureNotice::kText).front()));
    harness->advance(0.5);
    EXPECT_EQ(noticesShown(), 0u) << "a tap closes it";
    EXPECT_TRUE(player->saveProfile());
    harness->advance(0.5);
    EXPECT_EQ(noticesShown(), 0u);
}

// A scene often saves as it is built, before it replaces the one on stage: the notice must come
// with the new scene, not leave with the old one.
TEST_F(SaveFailureNoticeTest, AFailureWhileTheNextSceneIsBuiltIsToldOnIt) {
    // Within a frame, as a button or a timer does it: the replacement waits for the frame's end.
    bool saved = true;
    eng::Director::getInstance()->getScheduler()->schedule(
        [&](float) {
            eng::Director::getInstance()->replaceScene(Scenes::wardrobe());
            saved = failedSave();
        },
        player, 0, 0, 0, false, "saveWhileLeaving");
    harness->advance(0.5);
    EXPECT_FALSE(saved);
    eng::Node* layer = eng::Director::getInstance()->getRunningScene()->getChildren().front();
    EXPECT_EQ(layer->getChildByTag(SaveFailureNotice::kTag) != nullptr, true) << "on the wardrobe";
    EXPECT_EQ(noticesShown(), 1u);
}

}  // namespace
