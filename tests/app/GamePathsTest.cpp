/*
 * Checks where the game looks for its content pack and where it saves, and that unusable folders
 * are refused with a message. The answers depend on environment variables and on the shared file
 * utilities, both of which belong to the whole process. The fixture therefore records them before
 * each test and puts them back afterwards, and builds its folders in a scratch folder of its own.
 */
#include "app/GamePaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "eng/FileUtils.h"
#include "../ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

class GamePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = freshScratchFolder("pellowin-paths");
        fs::create_directories(root / "pack");
        fs::create_directories(root / "env");
        // Only the marker file makes this folder a pack; the env folder stays without one.
        std::ofstream(root / "pack" / GamePaths::kPackMarker) << "<plist/>";
        saved = eng::FileUtils::getInstance().getSearchPaths();
        savedWritable = eng::FileUtils::getInstance().getWritablePath();
        keep("PELLOWIN_DATA", oldData);
        keep("XDG_DATA_HOME", oldXdg);
        keep("HOME", oldHome);
    }
    void TearDown() override {
        restore("PELLOWIN_DATA", oldData);
        restore("XDG_DATA_HOME", oldXdg);
        restore("HOME", oldHome);
        eng::FileUtils::getInstance().setSearchPaths(saved);
        eng::FileUtils::getInstance().setWritablePath(savedWritable);
        fs::remove_all(root);
    }
    // A variable that is not set leaves the value empty, which tells restore to unset it rather
    // than set it to an empty text.
    static void keep(const char* name, std::optional<std::string>& value) {
        if (const char* v = std::getenv(name)) value = v;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }

    fs::path root;
    std::vector<std::string> saved;
    std::string savedWritable;
    std::optional<std::string> oldData, oldXdg, oldHome;
};

TEST_F(GamePathsTest, SearchesTheOptionThenTheEnvironmentThenBesideTheGame) {
    setenv("PELLOWIN_DATA", (root / "env").c_str(), 1);
    auto paths = GamePaths::dataSearchPaths((root / "pack").string());
    // The places beside the game may add more paths, so only the minimum is fixed. A shorter list
    // ends the test here, before the indexing below would read past its end.
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], (root / "pack").string() + "/");
    EXPECT_EQ(paths[1], (root / "env").string() + "/");
    // A folder that does not exist is left out of the list, whereas the env folder was listed even
    // without a marker.
    setenv("PELLOWIN_DATA", (root / "nowhere").c_str(), 1);
    paths = GamePaths::dataSearchPaths("");
    for (const auto& p : paths) EXPECT_EQ(p.find("nowhere"), std::string::npos) << p;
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

TEST_F(GamePathsTest, AppliesAPackAndCreatesTheSaveDirectory) {
    std::string error;
    // Neither folder exists yet, so the parent has to be created as well.
    fs::path save = root / "deep" / "save";
    ASSERT_TRUE(GamePaths::apply((root / "pack").string(), save.string(), error)) << error;
    EXPECT_TRUE(fs::is_directory(save));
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
