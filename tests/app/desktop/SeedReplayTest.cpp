#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "../../ScratchFolder.h"
#include "app/desktop/SaveFolderLock.h"

namespace fs = std::filesystem;

// One seed and one flow give one game: `pellowin --flow` played twice with the same --seed and
// --start-time writes the same screens and the same store bytes, across a restart too; another
// seed plays another game.
namespace {

const fs::path kFlow = fs::path(PELLOWIN_FLOWS) / "replay.flow";
const fs::path kStore = fs::path(PELLOWIN_FLOWS) / "stores" / "replay.json";
constexpr const char* kStartTime = "1767225600";

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int run(const std::string& command, std::string& output) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    for (size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pipe ? pclose(pipe) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a run leaves: the store, its plain copy and every screenshot, by file name.
struct Played {
    std::map<std::string, std::string> files;
    std::string output;
};

class SeedReplayTest : public ::testing::Test {
protected:
    void SetUp() override { dir = freshScratchFolder("pellowin-replay"); }
    void TearDown() override { fs::remove_all(dir); }

    Played play(const std::string& name, const std::string& seed) {
        Played result;
        const fs::path save = dir / name / "save", shots = dir / name / "shots";
        fs::create_directories(save);
        const auto quoted = [](const fs::path& p) { return "'" + p.string() + "'"; };
        EXPECT_EQ(run(std::string(PELLOWIN_DATA_TOOL) + " store encode " + quoted(kStore) + " " +
                          quoted(save / "WUD_Default.bin"),
                      result.output),
                  0)
            << result.output;
        const std::string command =
            "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy PELLOWIN_DATA= " + std::string(PELLOWIN_GAME) + " --flow " +
            quoted(kFlow) + " --data " + quoted(PELLOWIN_BUILD_DATA) + " --save-dir " + quoted(save) +
            " --screenshot-dir " + quoted(shots) + " --seed " + seed + " --start-time " + kStartTime;
        EXPECT_EQ(run(command, result.output), 0) << result.output;
        for (const fs::path& folder : {save, shots})
            for (const auto& entry : fs::directory_iterator(folder))
                // The log has times in it and the folder's lock the id of the process that held it.
                if (entry.path().extension() != ".log" && entry.path().filename() != SaveFolderLock::kLockFile)
                    result.files[entry.path().filename().string()] = bytes(entry.path());
        return result;
    }

    fs::path dir;
};

TEST_F(SeedReplayTest, OneSeedPlaysTheSameGameTwiceAndAnotherSeedAnother) {
    const Played first = play("first", "20260101");
    const Played again = play("again", "20260101");
    const Played other = play("other", "7");
    for (const char* file : {"WUD_Default.bin", "WUD_Default.bin.bac", "hub-chatter.png", "work-icons-flying.png",
                             "card.png", "hub-chatter-after-restart.png"})
        ASSERT_TRUE(first.files.count(file)) << file << "\n" << first.output;
    EXPECT_EQ(first.files.size(), again.files.size());
    for (const auto& [file, content] : first.files) EXPECT_TRUE(again.files.at(file) == content) << file << " differs";
    // The bubbles the shift drew are in the store, so another seed's store differs, and so do its screens.
    EXPECT_FALSE(other.files.at("WUD_Default.bin") == first.files.at("WUD_Default.bin"));
    EXPECT_FALSE(other.files.at("card.png") == first.files.at("card.png"));
    EXPECT_FALSE(other.files.at("hub-chatter-after-restart.png") == first.files.at("hub-chatter-after-restart.png"));
}

}  // namespace
