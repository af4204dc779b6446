#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "../../ScratchFolder.h"
#include "app/GamePaths.h"
#include "app/desktop/SaveFolderLock.h"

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

    // Starts the game with `args`, its standard error going to dir/stderr.txt, or its output and
    // error both to dir/<name>.txt; `audio` is the sound setting of its environment.
    pid_t start(std::vector<std::string> args, std::vector<std::string> audio = {"SDL_AUDIODRIVER=dummy"},
                const std::string& name = "stderr") {
        args.insert(args.begin(), PELLOWIN_GAME);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "PELLOWIN_DATA="};
        env.insert(env.end(), audio.begin(), audio.end());
        env.insert(env.end(), home.begin(), home.end());
        auto ours = [&](const std::string& e) {
            return e.rfind("SDL_", 0) == 0 || e.rfind("PELLOWIN_", 0) == 0 || e.rfind("AUDIODEV=", 0) == 0 ||
                   (!home.empty() && (e.rfind("HOME=", 0) == 0 || e.rfind("XDG_", 0) == 0));
        };
        for (char** e = environ; *e; ++e)
            if (!ours(*e)) env.push_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const std::string output = (dir / (name + ".txt")).string();
        posix_spawn_file_actions_addopen(&files, 1, name == "stderr" ? "/dev/null" : output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (name == "stderr")
            posix_spawn_file_actions_addopen(&files, 2, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
    int playUntilLogged(const std::vector<std::string>& args, const std::string& line,
                        std::vector<std::string> audio = {"SDL_AUDIODRIVER=dummy"}) {
        pid_t pid = startAndWaitFor(args, line, std::move(audio));
        if (pid < 0) return -1;
        kill(pid, SIGTERM);
        return exitCode(pid);
    }

    // A game that runs until the test ends it, once its log holds `line`.
    pid_t startAndWaitFor(const std::vector<std::string>& args, const std::string& line,
                          std::vector<std::string> audio = {"SDL_AUDIODRIVER=dummy"}) {
        pid_t pid = start(args, std::move(audio));
        if (pid < 0) return -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (readText(log()).find(line) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return pid;
    }

    // Every file of the save folder with its bytes and time of change.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> saveFolderNow() const {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
        for (const auto& entry : fs::directory_iterator(save()))
            files[entry.path().filename().string()] = {readText(entry.path()), entry.last_write_time()};
        return files;
    }

    std::vector<std::string> game(std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--data", PELLOWIN_BUILD_DATA, "--save-dir", save().string(), "--mute"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    fs::path save() const { return dir / "save"; }
    fs::path log() const { return logAt.empty() ? save() / GamePaths::kLogFile : logAt; }
    std::string terminal() const { return readText(dir / "stderr.txt"); }

    fs::path dir;
    std::vector<std::string> home;  // HOME and XDG_* for the game, in place of this process's
    fs::path logAt;                 // where the log is awaited, when not in the save folder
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

TEST_F(GameProcessTest, TheLogNamesEachLaunchsSeedSoThatSeedReplaysIt) {
    ASSERT_EQ(playUntilLogged(game({"--seed", "77"}), "save to WUD_Default.bin"), 0) << terminal();
    EXPECT_NE(readText(log()).find("random seed 77\n"), std::string::npos) << readText(log());
    // Without --seed the clock gives one, and the log says which.
    ASSERT_EQ(playUntilLogged(game(), "load file"), 0) << terminal();
    const std::regex clockSeed("random seed [0-9]{10,}\n");
    EXPECT_TRUE(std::regex_search(readText(log()), clockSeed)) << readText(log());
}

// A player's own start: saves in the data folder, the log in the state folder, both private.
TEST_F(GameProcessTest, WithoutASaveFolderTheGameFollowsTheXdgFolders) {
    // A short home: with a long one, fontconfig's start leaks a few bytes, which the sanitizer build
    // would report as the game's.
    const fs::path at = fs::temp_directory_path() / ("pw-" + std::to_string(getpid()));
    fs::remove_all(at);
    home = {"HOME=" + at.string(), "XDG_DATA_HOME=relative/is/ignored"};
    logAt = at / ".local/state/pellowin" / GamePaths::kLogFile;
    const int code = playUntilLogged({"--data", PELLOWIN_BUILD_DATA, "--mute"}, "save to WUD_Default.bin");
    EXPECT_EQ(code, 0) << terminal();
    EXPECT_EQ(terminal(), "");
    EXPECT_TRUE(fs::exists(at / ".local/share/pellowin/WUD_Default.bin"));
    EXPECT_FALSE(fs::exists(at / ".local/share/pellowin" / GamePaths::kLogFile));
    for (const char* made : {"", ".local", ".local/share/pellowin", ".local/state/pellowin"})
        EXPECT_EQ(fs::status(at / made).permissions(), fs::perms::owner_all) << made;
    fs::remove_all(at);
}

// The sound library's own complaints about a device that is not there go to the log; the terminal
// shows the game's one warning.
TEST_F(GameProcessTest, WithoutASoundDeviceTheTerminalShowsOneWarning) {
    std::vector<std::string> args = game();
    args.erase(std::find(args.begin(), args.end(), "--mute"));
    ASSERT_EQ(playUntilLogged(args, "no audio device", {"SDL_AUDIODRIVER=alsa", "AUDIODEV=pellowin-no-such-device"}), 0)
        << terminal();
    const std::string shown = terminal();
    EXPECT_EQ(shown.rfind("warning: no audio device (", 0), 0u) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << shown;
    EXPECT_NE(readText(log()).find("ALSA lib "), std::string::npos) << readText(log());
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

// Two games on one save folder would each overwrite the other's saves: the second says so and
// leaves; a game killed outright lets go of the folder.
TEST_F(GameProcessTest, ASecondGameOnTheSameSaveFolderTellsAndTouchesNothing) {
    pid_t first = startAndWaitFor(game(), "save to WUD_Default.bin");
    ASSERT_GT(first, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto before = saveFolderNow();
    ASSERT_TRUE(before.contains("WUD_Default.bin")) << terminal();

    pid_t second = start(game(), {"SDL_AUDIODRIVER=dummy"}, "second");
    ASSERT_GT(second, 0);
    EXPECT_EQ(exitCode(second), 1);
    const std::string told = readText(dir / "second.txt");
    EXPECT_NE(told.find(std::string("pellowin: ") + SaveFolderLock::kInUse), std::string::npos) << told;
    EXPECT_NE(told.find("is in use by another game (process " + std::to_string(first) + ")"), std::string::npos)
        << told;
    EXPECT_EQ(saveFolderNow(), before) << "neither the store nor the log was touched";

    kill(first, SIGKILL);
    EXPECT_EQ(exitCode(first), -1);
    ASSERT_EQ(playUntilLogged(game(), "load file"), 0) << terminal();
    EXPECT_EQ(readText(log()).find("damaged"), std::string::npos) << "the killed game's store is whole";
}

// A flow given the folder of a game that plays is refused the same way; its own folders are its own.
TEST_F(GameProcessTest, AFlowOnTheFolderOfARunningGameIsRefused) {
    pid_t playing = startAndWaitFor(game(), "save to WUD_Default.bin");
    ASSERT_GT(playing, 0);
    const std::string flow = (dir / "title.flow").string();
    std::ofstream(flow) << "expect-scene beganSecne\n";
    const std::vector<std::string> shots = {"--screenshot-dir", (dir / "shots").string()};
    auto flowArgs = [&](const fs::path& folder) {
        std::vector<std::string> args = {"--data", PELLOWIN_BUILD_DATA, "--save-dir", folder.string(), "--flow", flow};
        args.insert(args.end(), shots.begin(), shots.end());
        return args;
    };
    pid_t refused = start(flowArgs(save()), {"SDL_AUDIODRIVER=dummy"}, "flow");
    ASSERT_GT(refused, 0);
    EXPECT_EQ(exitCode(refused), 1);
    const std::string said = readText(dir / "flow.txt");
    EXPECT_NE(said.find(SaveFolderLock::kInUse), std::string::npos) << said;
    EXPECT_NE(said.find("flow failed at line 0"), std::string::npos) << said;

    pid_t own = start(flowArgs(dir / "flow-save"), {"SDL_AUDIODRIVER=dummy"}, "own");
    ASSERT_GT(own, 0);
    EXPECT_EQ(exitCode(own), 0) << readText(dir / "own.txt");
    kill(playing, SIGTERM);
    EXPECT_EQ(exitCode(playing), 0);
}

}  // namespace
