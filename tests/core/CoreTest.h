#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../FileSizeLimit.h"
#include "ReferenceCipher.h"
#include "core/WhyUserDefault.h"
#include "eng/Clock.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

// A fresh save directory and data directory per test, the store forgotten, the log captured.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        root = std::filesystem::temp_directory_path() /
               ("pellowin-core-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save");
        std::filesystem::create_directories(root / "data" / "csv");
        std::filesystem::create_directories(root / "data" / "data");
        auto& files = eng::FileUtils::getInstance();
        savedSearchPaths = files.getSearchPaths();
        files.setSearchPaths({(root / "data").string()});
        files.setWritablePath((root / "save").string());
        eng::Clock::setManual(1700000000LL * 1000000);
        WhyUserDefault::purgeShared();
        eng::LogCapture::setQuiet(true);
        eng::LogCapture::start();
    }

    void TearDown() override {
        eng::LogCapture::stop();
        eng::LogCapture::setQuiet(false);
        WhyUserDefault::purgeShared();
        eng::Clock::setReal();
        eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths);
        std::filesystem::remove_all(root);
    }

    std::string savePath(const std::string& name) const { return (root / "save" / name).string(); }

    static std::string readBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static void writeBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A table file under the data directory, encrypted apart from the game's code.
    void putTable(const std::string& relative, const std::string& text) const {
        writeBytes((root / "data" / relative).string(), reference::seal(text, reference::kDataKey));
    }

    void putData(const std::string& relative, const std::string& text) const {
        writeBytes((root / "data" / relative).string(), text);
    }

    std::filesystem::path root;
    std::vector<std::string> savedSearchPaths;
};
