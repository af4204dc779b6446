#include "app/GamePaths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../ScratchFolder.h"
#include "eng/FileUtils.h"

namespace fs = std::filesystem;

namespace {

class GamePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = freshScratchFolder("pellowin-paths");
        fs::create_directories(root / "pack");
        fs::create_directories(root / "env");
        std::ofstream(root / "pack" / GamePaths::kPackMarker) << "<plist/>";
        saved = eng::FileUtils::getInstance().getSearchPaths();
        savedWritable = eng::FileUtils::getInstance().getWritablePath();
        keep("PELLOWIN_DATA", oldData);
        keep("XDG_DATA_HOME", oldXdg);
        keep("XDG_STATE_HOME", oldState);
        keep("HOME", oldHome);
    }
    void TearDown() override {
        restore("PELLOWIN_DATA", oldData);
        restore("XDG_DATA_HOME", oldXdg);
        restore("XDG_STATE_HOME", oldState);
        restore("HOME", oldHome);
        eng::FileUtils::getInstance().setSearchPaths(saved);
        eng::FileUtils::getInstance().setWritablePath(savedWritable);
        fs::remove_all(root);
    }
    static void keep(const char* name, std::optional<std::string>& value) {
        if (const char* v = std::getenv(name)) value = v;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    fs::path root;
    std::vector<std::string> saved;
    std::string savedWritable;
    std::optional<std::string> oldData, oldXdg, oldState, oldHome;
};

TEST_F(GamePathsTest, SearchesTheOptionThenTheEnvironmentThenBesideTheGame) {
    setenv("PELLOWIN_DATA", (root / "env").c_str(), 1);
    auto paths = GamePaths::dataSearchPaths((root / "pack").string());
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], (root / "pack").string() + "/");
    EXPECT_EQ(paths[1], (root / "env").string() + "/");
    setenv("PELLOWIN_DATA", (root / "nowhere").c_str(), 1);
    paths = GamePaths::dataSearchPaths("");
    for (const auto& p : paths) EXPECT_EQ(p.find("nowhere"), std::string::npos) << p;
    // A build tree's pack beside the game, then the installed one found from the game's folder.
    const std::string exe = GamePaths::executableDirectory();
    EXPECT_EQ(GamePaths::packFolders(), (std::vector<std::string>{exe + "/data", exe + "/../share/pellowin"}));
}

// The option is used as it stands, with a slash added, and wins although both variables are set.
// The variables name a shared place, so the game's own folder is appended to them.
TEST_F(GamePathsTest, SaveDirectoryFollowsOptionThenXdgThenHome) {
    setenv("XDG_DATA_HOME", "/x/share", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(GamePaths::saveDirectory("/mine"), "/mine/");
    EXPECT_EQ(GamePaths::saveDirectory(""), "/x/share/pellowin/");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(GamePaths::saveDirectory(""), "/home/p/.local/share/pellowin/");
}

// A value that is not an absolute path is ignored, as the XDG rules ask; the log goes to the state
// folder unless a save folder is given by hand.
TEST_F(GamePathsTest, RelativeXdgFoldersAreIgnoredAndTheLogGoesToTheStateFolder) {
    setenv("HOME", "/home/p", 1);
    struct Case {
        const char *data, *state, *saveOption, *save, *log;
    } cases[] = {
        {"/x/share", "/x/state", "", "/x/share/pellowin/", "/x/state/pellowin/"},
        {"share", "state", "", "/home/p/.local/share/pellowin/", "/home/p/.local/state/pellowin/"},
        {"", "", "", "/home/p/.local/share/pellowin/", "/home/p/.local/state/pellowin/"},
        {"/x/share", "/x/state", "/mine", "/mine/", "/mine/"},
    };
    for (const auto& c : cases) {
        setenv("XDG_DATA_HOME", c.data, 1);
        setenv("XDG_STATE_HOME", c.state, 1);
        EXPECT_EQ(GamePaths::saveDirectory(c.saveOption), c.save) << c.data << " " << c.saveOption;
        EXPECT_EQ(GamePaths::logDirectory(c.saveOption), c.log) << c.state << " " << c.saveOption;
    }
}

// Without HOME the password database gives the home: the saves never land under the current folder.
TEST_F(GamePathsTest, WithoutHomeThePasswordDatabaseGivesIt) {
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_STATE_HOME");
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const std::string home = entry->pw_dir;
    EXPECT_EQ(GamePaths::homeDirectory(), home);
    EXPECT_EQ(GamePaths::saveDirectory(""), home + "/.local/share/pellowin/");
    EXPECT_EQ(GamePaths::logDirectory(""), home + "/.local/state/pellowin/");
    setenv("HOME", "", 1);
    EXPECT_EQ(GamePaths::homeDirectory(), home);
}

TEST_F(GamePathsTest, TheLogFileIsMadeInAPrivateStateFolder) {
    setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
    std::string error;
    EXPECT_EQ(GamePaths::logFile("", error), (root / "state" / "pellowin" / GamePaths::kLogFile).string()) << error;
    for (const auto& dir : {root / "state", root / "state" / "pellowin"})
        EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all) << dir;

    std::ofstream(root / "file") << "x";
    setenv("XDG_STATE_HOME", (root / "file").c_str(), 1);
    EXPECT_EQ(GamePaths::logFile("", error), "");
    EXPECT_NE(error.find("cannot use the log directory " + (root / "file").string() + "/pellowin/"), std::string::npos)
        << error;
}

TEST_F(GamePathsTest, AppliesAPackAndCreatesTheSaveDirectory) {
    std::string error;
    fs::path save = root / "deep" / "save";
    ASSERT_TRUE(GamePaths::apply((root / "pack").string(), save.string(), error)) << error;
    EXPECT_TRUE(fs::is_directory(save));
    // Made for this player alone; a folder that was there keeps its own mode.
    EXPECT_EQ(fs::status(root / "deep").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_all);
    EXPECT_EQ(eng::FileUtils::getInstance().getWritablePath(), save.string() + "/");
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths().front(), (root / "pack").string() + "/");
}

TEST_F(GamePathsTest, RefusesAMissingPackOrAnUnusableSaveDirectory) {
    std::string error;
    EXPECT_FALSE(GamePaths::apply((root / "no-pack").string(), (root / "save").string(), error));
    EXPECT_NE(error.find("is not a directory"), std::string::npos) << error;

    // A folder without a pack is refused even when another pack could be found further on.
    fs::create_directories(root / "not-a-pack");
    // The variable now names a good pack, so success here would mean that the search had moved on
    // past the option.
    setenv("PELLOWIN_DATA", (root / "pack").c_str(), 1);
    error.clear();
    EXPECT_FALSE(GamePaths::apply((root / "not-a-pack").string(), (root / "save").string(), error));
    EXPECT_NE(error.find("no content pack in " + (root / "not-a-pack").string()), std::string::npos) << error;

    // A plain file as the parent makes creating the folder fail whatever the user's permissions
    // are.
    std::ofstream(root / "file") << "x";
    error.clear();
    EXPECT_FALSE(GamePaths::apply((root / "pack").string(), (root / "file" / "save").string(), error));
    EXPECT_NE(error.find("cannot use the save directory"), std::string::npos) << error;
}

}  // namespace
