#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ReferenceCipher.h"
#include "core/WhyUserDefault.h"
#include "eng/Clock.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

// Lowers this process's file-size limit for a scope: writes past it fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lower = saved;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
};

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
