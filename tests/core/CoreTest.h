#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "../FileSizeLimit.h"
#include "../ScratchFixture.h"
#include "ReferenceCipher.h"
#include "eng/Clock.h"

// A fresh save directory and data directory per test, the store forgotten, the log captured.
class CoreTest : public ScratchFixture {
protected:
    void SetUp() override {
        useScratchFolder();
        eng::Clock::setManual(1700000000LL * 1000000);
        forgetStore();
        eng::LogCapture::start();
    }

    void TearDown() override {
        eng::LogCapture::stop();
        eng::Clock::setReal();
        ScratchFixture::TearDown();
    }

    std::string savePath(const std::string& name) const { return (saveFolder() / name).string(); }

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
        writeBytes((dataFolder() / relative).string(), reference::seal(text, reference::kDataKey));
    }

    void putData(const std::string& relative, const std::string& text) const {
        writeBytes((dataFolder() / relative).string(), text);
    }
};
