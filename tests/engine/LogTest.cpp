#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../ScratchFolder.h"
#include "eng/Log.h"
#include "eng/LogFile.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed
// comparison.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a log file without their time stamps ("2026-12-25 03:38:04 ").
std::vector<std::string> entries(const fs::path& file) {
    static const std::regex stamp(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )");
    std::vector<std::string> out;
    std::istringstream in(readText(file));
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(std::regex_search(line, stamp)) << line;
        out.push_back(std::regex_replace(line, stamp, ""));
    }
    return out;
}

void logOneOfEach() {
    log("plain %d", 1);
    logWarning("odd %s", "two");
    logError("broken %d", 3);
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { dir = freshScratchFolder("pellowin-log"); }
    // The file is detached and the level and capture are reset before the folder goes, so that
    // later tests start from the defaults.
    void TearDown() override {
        setLogFile(nullptr);
        setTerminalLevel(LogLevel::Warning);
        LogCapture::stop();
        fs::remove_all(dir);
    }
    // Takes whatever the function writes to standard error, so that the terminal output can be
    // compared as text.
    std::string terminalOf(void (*logging)()) {
        ::testing::internal::CaptureStderr();
        logging();
        return ::testing::internal::GetCapturedStderr();
    }
    fs::path dir;
};

TEST_F(LogTest, TerminalShowsWarningsAndErrorsUnlessVerbose) {
    LogCapture::start();
    EXPECT_EQ(terminalOf(logOneOfEach), "warning: odd two\nerror: broken 3\n");
    // The capture holds the info line that the terminal left out, and no level prefixes.
    EXPECT_EQ(LogCapture::lines(), (std::vector<std::string>{"plain 1", "odd two", "broken 3"}));

    setTerminalLevel(LogLevel::Info);
    EXPECT_EQ(terminalOf(logOneOfEach), "plain 1\nwarning: odd two\nerror: broken 3\n");

    // Quiet wins over the level set above, which would let everything through.
    LogCapture::setQuiet(true);
    EXPECT_EQ(terminalOf(logOneOfEach), "");
    LogCapture::setQuiet(false);
}

TEST_F(LogTest, FileKeepsEveryLineAndTheRunBeforeAsDotOne) {
    const fs::path path = dir / "game.log";
    std::ofstream(path.string() + ".1") << "two runs ago\n";
    std::ofstream(path) << "the run before\n";
    {
        // The inner scope destroys the LogFile before its contents are read.
        LogFile file;
        std::string error;
        ASSERT_TRUE(file.open(path.string(), LogFile::kDefaultLimit, error)) << error;
        setLogFile(&file);
        terminalOf(logOneOfEach);
        setLogFile(nullptr);
        // Written while no file is set, so it must not turn up in the entries below.
        log("after the file is let go");
    }
    EXPECT_EQ(entries(path), (std::vector<std::string>{"plain 1", "warning: odd two", "error: broken 3"}));
    // One earlier run is kept: the former log takes the place of the older ".1".
    EXPECT_EQ(readText(path.string() + ".1"), "the run before\n");
}

TEST_F(LogTest, LinesHeldForTheFileComeFirstInIt) {
    const fs::path path = dir / "game.log";
    log("before holding");
    holdLinesForLogFile();
    terminalOf(logOneOfEach);
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.open(path.string(), LogFile::kDefaultLimit, error)) << error;
    setLogFile(&file);
    log("once open");
    setLogFile(nullptr);
    log("after the file is let go");
    setLogFile(&file);  // holding ended with the first file
    setLogFile(nullptr);
    EXPECT_EQ(entries(path), (std::vector<std::string>{"plain 1", "warning: odd two", "error: broken 3", "once open"}));
}

TEST_F(LogTest, AFullFileSaysSoOnceAndTakesNoMore) {
    const fs::path path = dir / "game.log";
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.open(path.string(), 100, error)) << error;
    file.write(LogLevel::Info, "first");               // 26 bytes with its stamp
    file.write(LogLevel::Info, "second");              // 53
    file.write(LogLevel::Info, std::string(60, 'x'));  // would pass 100
    file.write(LogLevel::Error, "late");
    EXPECT_EQ(entries(path),
              (std::vector<std::string>{"first", "second", "the log is full (100 bytes); later lines are left out"}));
}

TEST_F(LogTest, AFileThatCannotOpenSaysWhy) {
    LogFile file;
    std::string error;
    EXPECT_FALSE(file.open((dir / "no-such-folder" / "game.log").string(), LogFile::kDefaultLimit, error));
    EXPECT_FALSE(file.isOpen());
    EXPECT_NE(error.find("cannot write the log"), std::string::npos) << error;
    file.write(LogLevel::Error, "goes nowhere");  // must not crash
}

}  // namespace
