#include "ui/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../FileSizeLimit.h"
#include "../ScratchFolder.h"
#include "app/Scenes.h"
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/AutoreleasePool.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "testing/Harness.h"

namespace {

// The hub on stage over the real pack, with a profile whose saves go to a folder of the test's own.
class SaveFailureNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        saveDir_ = freshScratchFolder("pellowin-save-failure");
        auto& files = eng::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({PELLOWIN_BUILD_DATA});
        files.setWritablePath(saveDir_.string());
        WhyUserDefault::purgeShared();
        eng::LogCapture::setQuiet(true);
        DesktopHost::getInstance().reset();
        harness = std::make_unique<eng::Harness>();
        player = GameManager::shareGameManager()->player;
        player->newGameFile();
        player->boPlayermodel.tutorialDone = 1;
        SaveFailureNotice::watch();
        harness->runScene(Scenes::hub());
        harness->advance(1.0);
    }

    void TearDown() override {
        harness.reset();
        eng::AutoreleasePool::getInstance().drain();
        eng::LogCapture::setQuiet(false);
        DesktopHost::getInstance().reset();
        WhyUserDefault::purgeShared();
        eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
        std::filesystem::remove_all(saveDir_);
    }

    bool failedSave() {
        // The limit object lives until this helper returns, so it spans the save. Saves the test
        // makes directly, outside the helper, are expected to succeed.
        FileSizeLimit limit(64);
        return player->saveProfile();
    }

    size_t noticesShown() const { return harness->findText(SaveFailureNotice::kText).size(); }

    std::unique_ptr<eng::Harness> harness;
    Player* player = nullptr;

private:
    std::filesystem::path saveDir_;
    std::vector<std::string> savedSearchPaths_;
};

TEST_F(SaveFailureNoticeTest, AFailedSaveIsToldOnTheSceneOnStageOnce) {
    ASSERT_TRUE(player->saveProfile());
    harness->advance(0.5);
    EXPECT_EQ(noticesShown(), 0u) << "a save that worked tells nothing";

    EXPECT_FALSE(failedSave());
    harness->advance(0.5);
    ASSERT_EQ(noticesShown(), 1u);
    // The text count does not tell which node holds the notice, so the tag is looked up on the
    // running scene's first child.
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

}  // namespace
