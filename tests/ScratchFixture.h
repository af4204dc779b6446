#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "core/WhyUserDefault.h"
#include "eng/AutoreleasePool.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

// A test's own folders: a scratch folder holding the save folder and a data folder the search paths
// find first; the settings store forgotten and the log quiet. Everything is put back afterwards.
class ScratchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        useScratchFolder();
        forgetStore();
    }

    void TearDown() override {
        eng::AutoreleasePool::getInstance().drain();
        eng::LogCapture::setQuiet(false);
        WhyUserDefault::purgeShared();
        eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
        std::filesystem::remove_all(root_);
    }

    virtual std::vector<std::string> searchPaths() const { return {dataFolder().string()}; }

    // Reads and writes go to the scratch folder from here on.
    void useScratchFolder() {
        root_ = freshScratchFolder("pellowin-test");
        for (const char* folder : {"save", "data/csv", "data/data"})
            std::filesystem::create_directories(root_ / folder);
        auto& files = eng::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths(searchPaths());
        files.setWritablePath(saveFolder().string());
    }

    static void forgetStore() {
        WhyUserDefault::purgeShared();
        eng::LogCapture::setQuiet(true);
    }

    std::filesystem::path dataFolder() const { return root_ / "data"; }
    std::filesystem::path saveFolder() const { return root_ / "save"; }

private:
    std::filesystem::path root_;
    std::vector<std::string> savedSearchPaths_;
};
