#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/GamePaths.h"
#include "../../ScratchFolder.h"

extern char** environ;

namespace fs = std::filesystem;

// The desktop game as a player starts it, on an off-screen display: what reaches the terminal and
// what the log file keeps.
namespace {

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameProcessTest : public ::testing::Test {
protected:
    void SetUp() override { dir = freshScratchFolder("pellowin-process"); }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the game with `args`, its standard error going to dir/stderr.txt.
    pid_t start(std::vector<std::string> args) {
        args.insert(args.begin(), PELLOWIN_GAME);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "PELLOWIN_DATA="};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("SDL_", 0) != 0 && std::string(*e).rfind("PELLOWIN_", 0) != 0) env.push_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, (dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        int failed = posix_spawn(&pid, PELLOWIN_GAME, &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        EXPECT_EQ(failed, 0) << "cannot start " << PELLOWIN_GAME;
        return failed ? -1 : pid;
    }

    // The exit code, or -1 for a game still running after 30 s (then stopped).
    static int exitCode(pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Plays until the log holds `line`, then closes the game as the window's close button does.
    int playUntilLogged(const std::vector<std::string>& args, const std::string& line) {
        pid_t pid = start(args);
        if (pid < 0) return -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (readText(log()).find(line) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, SIGTERM);
        return exitCode(pid);
    }

    std::vector<std::string> game(std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--data", PELLOWIN_BUILD_DATA, "--save-dir", save().string(), "--mute"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    fs::path save() const { return dir / "save"; }
    fs::path log() const { return save() / GamePaths::kLogFile; }
    std::string terminal() const { return readText(dir / "stderr.txt"); }

    fs::path dir;
};

TEST_F(GameProcessTest, TheTerminalStaysQuietAndTheLogKeepsTwoRuns) {
    ASSERT_EQ(playUntilLogged(game(), "save to WUD_Default.bin"), 0) << terminal();
    EXPECT_EQ(terminal(), "");
    const std::string first = readText(log());
    EXPECT_NE(first.find("Category:WUD_Default.bin dosen't exist, create file"), std::string::npos) << first;

    ASSERT_EQ(playUntilLogged(game(), "load file"), 0) << terminal();
    EXPECT_EQ(terminal(), "");
    EXPECT_EQ(readText(save() / (std::string(GamePaths::kLogFile) + ".1")), first);
    EXPECT_EQ(readText(log()).find("dosen't exist"), std::string::npos);
}

TEST_F(GameProcessTest, VerboseShowsEveryLineOnTheTerminal) {
    ASSERT_EQ(playUntilLogged(game({"--verbose"}), "save to WUD_Default.bin"), 0) << terminal();
    EXPECT_NE(terminal().find("Category:WUD_Default.bin dosen't exist, create file\n"), std::string::npos)
        << terminal();
}

TEST_F(GameProcessTest, AFolderWithoutAPackIsRefusedInOneLine) {
    fs::create_directories(dir / "empty");
    pid_t pid = start({"--data", (dir / "empty").string(), "--save-dir", save().string(), "--mute"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(exitCode(pid), 1);
    EXPECT_EQ(terminal(), "pellowin: no content pack in " + (dir / "empty").string() + " (it has no " +
                              GamePaths::kPackMarker + "); pass the data folder a build made, e.g. build/data\n");
    EXPECT_FALSE(fs::exists(log()));
}

}  // namespace
