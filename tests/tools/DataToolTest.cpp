#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../DeepNesting.h"
#include "../core/ReferenceCipher.h"
#include "SamplePack.h"
#include "core/WhyUserDefault.h"
#include "eng/Clock.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace fs = std::filesystem;

namespace {

// What one run of the tool left behind. The status is the exit code, or -1 if the process did not
// exit normally, for example when a signal ended it.
struct ToolRun {
    int status;
    std::string out, err;
};

// Gives each test an empty folder and removes it afterwards. The process id and test name in the
// folder's name keep tests that run at the same time apart.
class DataToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests have names such as "TheProblem/missingTable"; left in, the slash
        // would make a nested folder.
        std::replace(name.begin(), name.end(), '/', '_');
        dir = fs::temp_directory_path() / ("pellowin-tool-" + std::to_string(getpid()) + "-" + name);
        // A folder left by an earlier process with the same id would otherwise bring its files
        // into this test.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The arguments go through the shell unquoted, so a space in a path would split it. popen
    // hands back standard output only, which is why the error output is sent to a file that each
    // run overwrites.
    ToolRun tool(const std::string& args) const {
        std::string errFile = (dir / "stderr.txt").string();
        std::string command = std::string(PELLOWIN_DATA_TOOL) + " " + args + " 2>" + errFile;
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        // Reads until the tool closes its output; a tool facing a full pipe that nobody drains
        // would wait forever. Appending by length keeps zero bytes.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        int status = pclose(pipe);
        // pclose waits for the process and returns a wait status, not an exit code, hence the
        // macros. The error file is read after that, when it is complete. A status of 127 is the
        // shell's way of saying the tool could not be found.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, read(errFile)};
    }

    // Binary mode keeps \r\n as it is. A file that cannot be opened gives an empty string, so the
    // comparison in the test fails rather than this helper throwing.
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::string at(const std::string& relative) const { return (dir / relative).string(); }

    fs::path dir;
};

TEST_F(DataToolTest, TableDecryptReadsAFileEncryptedElsewhere) {
    // The quotes inside the last field and the \r\n endings must come out unchanged: decrypting
    // returns the text and does not parse it as a table.
    std::string text = "说明\r\nnumber,name\r\n7,\"裙\"子\r\n";
    SamplePack::put(dir / "t.csv", reference::seal(text, reference::kDataKey));
    ToolRun run = tool("table decrypt " + at("t.csv"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, text);
}

TEST_F(DataToolTest, TableEncryptWritesWhatTheGameReads) {
    std::string text = "说明\r\nnumber,name\r\n7,裙子\r\n";
    SamplePack::put(dir / "plain.csv", text);
    // The folder "out" does not exist yet, so the tool has to create it.
    ASSERT_EQ(tool("table encrypt " + at("plain.csv") + " " + at("out/t.csv")).status, 0);
    // Comparing whole files works because sealing the same text with the same key gives the same
    // bytes each time.
    EXPECT_EQ(read(dir / "out/t.csv"), reference::seal(text, reference::kDataKey));
    EXPECT_EQ(reference::open(read(dir / "out/t.csv"), reference::kDataKey), text);
}

TEST_F(DataToolTest, TableRowsAreTheGameLoadersRows) {
    SamplePack::put(dir / "feihua.csv",
                    reference::seal("说明\r\nbg,event0,event1\r\n2,5,6|7\r\n", reference::kDataKey));
    ToolRun run = tool("table rows " + at("feihua.csv"));
    EXPECT_EQ(run.status, 0) << run.err;
    // The first line is a description and is skipped, the second names the columns, and each later
    // line becomes one JSON object. A cell such as "6|7" stays one string.
    EXPECT_EQ(run.out, "{\"bg\":\"2\",\"event0\":\"5\",\"event1\":\"6|7\"}\n");
    // Lines end in \r\n, and the line feed stays at the front of the next line's first cell. With
    // the key set to "number", which is not the first column here, it shows up in both name and
    // value, "\nbg" and "\n2"; without the option it is gone.
    EXPECT_EQ(tool("table rows " + at("feihua.csv") + " --key number").out,
              "{\"\\nbg\":\"\\n2\",\"event0\":\"5\",\"event1\":\"6|7\"}\n");
}

TEST_F(DataToolTest, TableThatDoesNotDecodeFails) {
    // Written without sealing, so there is nothing to decrypt. Both commands must exit with 1
    // instead of printing garbage.
    SamplePack::put(dir / "t.csv", "abcd,efgh\r\n12,34\r\n");
    ToolRun rows = tool("table rows " + at("t.csv"));
    EXPECT_EQ(rows.status, 1);
    EXPECT_NE(rows.err.find("does not decode with the data key"), std::string::npos) << rows.err;
    EXPECT_EQ(tool("table decrypt " + at("t.csv")).status, 1);
}

TEST_F(DataToolTest, StoreEncodeAndDecodeRoundTripAChineseProfile) {
    std::string json =
        reference::withCheck(R"({"time":1700000000,"playerInfo":"1","0FileString":"0>200,phair/3>小美>A>魔羯座>7"})");
    SamplePack::put(dir / "store.json",
                    "{\n  \"time\": 1700000000, \"playerInfo\": \"1\",\n"
                    "  \"0FileString\": \"0>200,phair/3>小美>A>魔羯座>7\"\n}\n");
    ToolRun encode = tool("store encode " + at("store.json") + " " + at("save/WUD_Default.bin"));
    ASSERT_EQ(encode.status, 0) << encode.err;
    EXPECT_EQ(read(dir / "save/WUD_Default.bin.bac"), json);
    EXPECT_EQ(read(dir / "save/WUD_Default.bin"), reference::seal(json, reference::kStoreKey));
    ToolRun decode = tool("store decode " + at("save/WUD_Default.bin"));
    EXPECT_EQ(decode.out, json + "\n");
    ToolRun profile = tool("store profile " + at("save/WUD_Default.bin"));
    EXPECT_EQ(profile.status, 0) << profile.err;
    EXPECT_NE(profile.out.find("outfit.phair 3\nname 小美\nbloodType A\nstarSign 魔羯座\nlevel 7\n"), std::string::npos)
        << profile.out;
    EXPECT_NE(profile.out.find("drawnMissions6 \n"), std::string::npos);
}

TEST_F(DataToolTest, StoreDecodeReadsTheGamesOwnFile) {
    eng::LogCapture::setQuiet(true);
    // Folder and clock are set before shared() is called, and the purge drops any instance made
    // earlier with other settings. The clock counts microseconds, so 1700000000 * 1000000 is
    // stored as "time":1700000000.
    eng::FileUtils::getInstance().setWritablePath(at("save"));
    eng::Clock::setManual(1700000000LL * 1000000);
    WhyUserDefault::purgeShared();
    WhyUserDefault::shared()->saveString("名字", "小美");
    // The tool is another process and sees only what is on disk, so the store is flushed before it
    // runs. The second purge keeps this instance from reaching later tests.
    WhyUserDefault::shared()->flush();
    WhyUserDefault::purgeShared();
    eng::Clock::setReal();
    eng::LogCapture::setQuiet(false);
    ToolRun decode = tool("store decode " + at("save/WUD_Default.bin"));
    EXPECT_EQ(decode.out, reference::withCheck("{\"time\":1700000000,\"名字\":\"小美\"}") + "\n");
    // The store is readable but has no "0FileString" entry, so decode succeeds where profile has
    // to report an error.
    EXPECT_EQ(tool("store profile " + at("save/WUD_Default.bin")).err,
              "pellowin-data: " + at("save/WUD_Default.bin") + ": holds no profile\n");
}

TEST_F(DataToolTest, DamagedStoreIsReportedNotDecoded) {
    // Base64 text comes in groups of four characters; the second line has two and no padding.
    SamplePack::put(dir / "bad.bin", "QUJD\nRA\n");
    ToolRun run = tool("store decode " + at("bad.bin"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("not base64"), std::string::npos);
    // This one unseals properly and is valid JSON, but its root is an array, so it must fail at a
    // later step than the file above.
    SamplePack::put(dir / "array.bin", reference::seal("[1]", reference::kStoreKey));
    EXPECT_NE(tool("store decode " + at("array.bin")).err.find("does not hold a JSON object"), std::string::npos);
}

TEST_F(DataToolTest, StoresNestedTooDeepAreRefused) {
    const std::string deep = "{\"time\":1,\"a\":" + deeplyNested("[", "]", 50000) + "}";
    SamplePack::put(dir / "deep.json", deep);
    SamplePack::put(dir / "deep.bin", reference::seal(deep, reference::kStoreKey));
    const std::string refused = ": nested deeper than 64 levels, which no settings store is\n";
    ToolRun encode = tool("store encode " + at("deep.json") + " " + at("out/WUD_Default.bin"));
    EXPECT_EQ(encode.status, 1);
    EXPECT_EQ(encode.err, "pellowin-data: " + at("deep.json") + refused);
    EXPECT_FALSE(fs::exists(dir / "out/WUD_Default.bin"));
    for (const char* verb : {"decode", "profile"}) {
        ToolRun run = tool(std::string("store ") + verb + " " + at("deep.bin"));
        EXPECT_EQ(run.status, 1) << verb;
        EXPECT_EQ(run.err, "pellowin-data: " + at("deep.bin") + refused) << verb;
    }
}

TEST_F(DataToolTest, PackEncryptsTablesCopiesTheRestAndLeavesRecipes) {
    SamplePack::put(dir / "src/csv/under.csv", "说明\r\nnumber\r\n1\r\n");
    SamplePack::put(dir / "src/csv/notes.txt", "not a table");
    SamplePack::put(dir / "src/data/talks.plist", SamplePack::plist("<array/>"));
    SamplePack::put(dir / "src/art/body.json", "{}");
    SamplePack::put(dir / "src/music/readme.txt", "曲");
    ToolRun run = tool("pack " + at("src") + " " + at("dst"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read(dir / "dst/csv/under.csv"), reference::seal("说明\r\nnumber\r\n1\r\n", reference::kDataKey));
    EXPECT_EQ(read(dir / "dst/csv/notes.txt"), "not a table");
    EXPECT_EQ(read(dir / "dst/data/talks.plist"), SamplePack::plist("<array/>"));
    EXPECT_EQ(read(dir / "dst/music/readme.txt"), "曲");
    EXPECT_FALSE(fs::exists(dir / "dst/art"));
    // One table, under.csv, and three copied files, notes.txt, talks.plist and readme.txt, make 4
    // changes. The art folder is left out of both counts.
    EXPECT_EQ(run.out, "packed 1 tables and 3 other files into " + at("dst") + " (4 changed)\n");
    auto stamp = fs::last_write_time(dir / "dst/csv/under.csv");
    // Packing the same sources again must find every target equal and leave it alone, so the
    // modification time stays the same.
    EXPECT_NE(tool("pack " + at("src") + " " + at("dst")).out.find("(0 changed)"), std::string::npos);
    EXPECT_EQ(fs::last_write_time(dir / "dst/csv/under.csv"), stamp) << "unchanged files are not rewritten";
}

TEST_F(DataToolTest, PackIntoAPlaceThatCannotHoldAFolderFails) {
    SamplePack::put(dir / "file", "a file, not a folder");
    fs::create_directories(dir / "empty");
    SamplePack::put(dir / "src/data/talks.plist", SamplePack::plist("<array/>"));
    // The empty source shows that an unusable target is an error even when there is nothing to
    // copy. "file" is itself a plain file, and "file/dst" would need a folder inside one.
    for (const char* source : {"empty", "src"}) {
        for (const char* target : {"file", "file/dst"}) {
            ToolRun run = tool("pack " + at(source) + " " + at(target));
            EXPECT_EQ(run.status, 1) << source << " -> " << target << ": " << run.out;
            // rfind with position 0 returns 0 only if the text starts with the prefix, so the
            // message must open with the tool's name and the target path.
            EXPECT_EQ(run.err.rfind("pellowin-data: " + at(target), 0), 0u) << run.err;
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST_F(DataToolTest, CheckPassesTheSamplePack) {
    SamplePack::writeSources(dir / "src");
    ASSERT_EQ(tool("pack " + at("src") + " " + at("dst")).status, 0);
    ToolRun run = tool("check " + at("dst"));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // 20 clothing tables and 5 others make 25. A file added to SamplePack changes these counts.
    EXPECT_EQ(run.out, "check passed: 25 tables, 11 property lists in " + at("dst") + "\n");
}

struct Breakage {
    const char* label;
    const char* file;   // under the source folder; nullptr removes nothing
    std::string bytes;  // empty: remove the file
    const char* problem;
};

class CheckFinds : public DataToolTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(CheckFinds, TheProblem) {
    SamplePack::writeSources(dir / "src");
    if (GetParam().bytes.empty())
        fs::remove(dir / "src" / GetParam().file);
    else
        SamplePack::put(dir / "src" / GetParam().file, GetParam().bytes);
    // Pack must succeed on the damaged source, since it does not judge content. The problems then
    // appear on check's standard output and their count on its error output.
    ASSERT_EQ(tool("pack " + at("src") + " " + at("dst")).status, 0);
    ToolRun run = tool("check " + at("dst"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(GetParam().problem), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("problem(s)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckFinds,
    ::testing::Values(
        Breakage{"missingTable", "csv/hair.csv", "", "csv/hair.csv: missing"},
        Breakage{"missingColumn", "csv/renwu1.csv", "说明\r\nphone,place,word\r\n300,3,去\r\n",
                 "csv/renwu1.csv: has no column \"condition\""},
        Breakage{"keyColumnNotFirst", "csv/noTaskTalk.csv",
                 "说明\r\nnpc,number,add,noble2,sexy2,art2,sports2,fashion2,leisure2,noble3,sexy3,art3,sports3,"
                 "fashion3,leisure3,csv1,csv2,csv3\r\n2,1,1,,,,,,,,,,,,,100,101,102\r\n",
                 "column \"npc\" is first, so it arrives with the line feed"},
        Breakage{"badPrice", "csv/shoe.csv",
                 "说明\r\nnumber,name,price,level,order,total,noble,sexy,art,sports,fashion,leisure\r\n"
                 "1,鞋,1百,1,5,3,,,,,,\r\n",
                 "csv/shoe.csv: row 1: price \"1百\" is not decimal digits"},
        Breakage{"repeatedItem", "csv/eye.csv",
                 "说明\r\nnumber,name,price,level,order,total,noble,sexy,art,sports,fashion,leisure\r\n"
                 "1,a,1,1,5,3,,,,,,\r\n1,b,1,1,5,3,,,,,,\r\n",
                 "csv/eye.csv: row 2: item number 1 repeats"},
        Breakage{"rowTooLong", "csv/feihua.csv",
                 "说明\r\nbg,event0,event1,noble,sexy,art,sports,fashion,leisure\r\n1,100,101,,,,,,,,\r\n",
                 "csv/feihua.csv: row 1 has 11 values for 9 columns"},
        Breakage{"plistNotXml", "data/talks.plist", "<plist><array>", "data/talks.plist: property list"},
        Breakage{"plistWrongRoot", "data/MissionPlist.plist", SamplePack::plist("<array/>"), "root is not a dict"},
        Breakage{"raffleEnd", "data/rolling_raffle.plist",
                 SamplePack::plist("<dict><key>0</key><dict><key>range</key><integer>300</integer>"
                                   "<key>ID</key><integer>1</integer></dict></dict>"),
                 "the last range must be 360"},
        Breakage{"adventureNodeNobodyReaches", "data/writingGame.plist",
                 SamplePack::plist("<array>" +
                                   [] {
                                       std::string nodes;
                                       for (int n = 0; n <= 57; ++n)
                                           nodes += SamplePack::adventureNode(n, n == 3 ? 6 : n + 2, 0);
                                       return nodes;
                                   }() +
                                   "</array>"),
                 "data/writingGame.plist: node 4 is reached by no answer"},
        Breakage{"adventureEndOutOfReach", "data/writingGame.plist",
                 SamplePack::plist("<array>" +
                                   [] {
                                       std::string nodes;
                                       for (int n = 0; n <= 57; ++n)
                                           nodes += SamplePack::adventureNode(n, n == 56 ? 56 : n + 2, 0);
                                       return nodes;
                                   }() +
                                   "</array>"),
                 "data/writingGame.plist: node 57 is reached by no answer"},
        Breakage{"adventureSilentDeath", "data/writingGame.plist",
                 SamplePack::plist("<array>" +
                                   [] {
                                       std::string nodes;
                                       for (int n = 0; n <= 57; ++n)
                                           nodes += SamplePack::adventureNode(n, n + 2, 0, n == 9 ? "" : "你失败了。");
                                       return nodes;
                                   }() +
                                   "</array>"),
                 "data/writingGame.plist: node 9: an answer dies but \"dead\" says nothing"},
        Breakage{"adventureTooShort", "data/writingGame.plist",
                 SamplePack::plist("<array>" + SamplePack::adventureNode(0, 0, 0) + "</array>"),
                 "data/writingGame.plist: holds fewer than 58 nodes"},
        Breakage{"unknownBubble", "data/MissionBubblePlist.plist", SamplePack::plist("<dict/>"),
                 "mission 1: bubble \"1\" is not in data/MissionBubblePlist.plist"},
        Breakage{"fewNotices", "data/RBS.plist",
                 SamplePack::plist("<dict><key>ch</key><array><string>a</string></array></dict>"),
                 "\"ch\" holds fewer than 17 texts"},
        Breakage{"missingLevel", "data/Levelplist.plist", SamplePack::plist("<dict/>"), "has no level 60"},
        Breakage{"lineFeedsAlone", "csv/under.csv",
                 "说明\nnumber,name,price,level,order,total,noble,sexy,art,sports,fashion,leisure\n1,白裙,100,1,5,3,1,,"
                 ",,,\n",
                 "csv/under.csv: line 1 ends with a line feed alone; lines must end with CR LF"},
        Breakage{"oneLineFeedAlone", "csv/renwu1.csv",
                 "说明\r\nphone,place,word,condition\r\n300,3,去公园,100\n301,3,去,100\r\n",
                 "csv/renwu1.csv: line 3 ends with a line feed alone"},
        Breakage{"levelWithoutMoreExperience", "data/Levelplist.plist", SamplePack::plist([] {
                     std::string levels;
                     for (int n = 1; n <= 60; ++n)
                         levels += "<key>" + std::to_string(n) + "</key><array><integer>" +
                                   std::to_string(n == 2 ? 0 : 100 * n) +
                                   "</integer><integer>12</integer><integer>0</integer><integer>0</integer></array>";
                     return "<dict>" + levels + "</dict>";
                 }()),
                 "data/Levelplist.plist: level 2 needs 0 experience, no more than level 1"},
        Breakage{"plistTooDeep", "data/RBS.plist", SamplePack::plist(deeplyNested("<array>", "</array>", 50000)),
                 "RBS.plist is refused: nested deeper than 64 elements"},
        Breakage{
            "taskFlagNothingSets", "data/taskplist.plist", SamplePack::task(26, "买双新鞋"),
            "data/taskplist.plist: task 26 (买双新鞋) waits for the task flag \"4\", which nothing in the game sets"},
        Breakage{"taskWithoutCondition", "data/taskplist.plist", SamplePack::task(3, "神秘任务"),
                 "data/taskplist.plist: task 3 (神秘任务) has no condition the game tests, so it is never done"}),
    [](const auto& info) { return std::string(info.param.label); });

// A drawn pack (one with the frame list artgen writes) is checked picture by picture too.
TEST_F(DataToolTest, CheckReportsNumbersTooLongForTheirFieldsInsteadOfFailing) {
    SamplePack::writeSources(dir / "src");
    const std::string longEvent(50000, '7');
    SamplePack::put(dir / "src/csv/feihua.csv", "说明\r\nbg,event0,event1,noble,sexy,art,sports,fashion,leisure\r\n1," +
                                                    longEvent + ",101,,,,,,\r\n");
    std::string png = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08", 16);
    SamplePack::put(dir / "src/wide.png", png);
    SamplePack::put(dir / "src/wide.plist",
                    SamplePack::plist(
                        "<dict><key>metadata</key><dict><key>textureFileName</key><string>wide.png</string>"
                        "<key>size</key><string>{8,8}</string></dict><key>frames</key><dict>"
                        "<key>a.png</key><dict><key>frame</key><string>{{2147483647,0},{2147483647,8}}</string></dict>"
                        "<key>b.png</key><dict><key>frame</key><string>{{0,0},{99999999999,8}}</string></dict>"
                        "</dict></dict>"));
    ASSERT_EQ(tool("pack " + at("src") + " " + at("dst")).status, 0);
    SamplePack::put(dir / "dst/.artgen-frames", "");
    ToolRun run = tool("check " + at("dst"));
    EXPECT_EQ(run.status, 1) << run.err;
    for (const std::string& problem :
         {"\"" + longEvent + "\" is not an event number", std::string("frame a.png lies outside wide.png"),
          std::string("frame b.png lies outside wide.png")})
        EXPECT_NE(run.out.find(problem), std::string::npos) << problem.substr(0, 40);
}

TEST_F(DataToolTest, UndecodableTableInThePack) {
    SamplePack::writeSources(dir / "src");
    ASSERT_EQ(tool("pack " + at("src") + " " + at("dst")).status, 0);
    // Placed after packing, because pack would seal it and it would then decode. The sample has no
    // table 200, so check must also cover tables beyond the ones it requires.
    SamplePack::put(dir / "dst/csv/200.csv", "abcd,efgh\r\n12,34\r\n");
    EXPECT_NE(tool("check " + at("dst")).out.find("csv/200.csv: does not decode with the data key"), std::string::npos);
}

// The browser ships the title's files first and streams the rest in this order.
TEST_F(DataToolTest, SceneFilesListTheTitlesLaunchFirstAndEachFileOnce) {
    ToolRun run = tool(std::string("scene-files ") + PELLOWIN_BUILD_DATA);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> scenes;
    std::set<std::string> files;
    bool titleHasItsAtlas = false;
    for (std::string line; std::getline(lines, line);) {
        auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        std::string scene = line.substr(0, tab), file = line.substr(tab + 1);
        EXPECT_TRUE(files.insert(file).second) << file << " listed twice";
        EXPECT_TRUE(fs::is_regular_file(fs::path(PELLOWIN_BUILD_DATA) / file)) << file;
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        titleHasItsAtlas = titleHasItsAtlas || (scene == "title" && file == "Tcomon_default.png");
    }
    EXPECT_TRUE(titleHasItsAtlas);
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes[0], "title");
    EXPECT_EQ(scenes[1], "setup");
    EXPECT_EQ(scenes[2], "hub");
    EXPECT_EQ(std::set<std::string>(scenes.begin(), scenes.end()).size(), scenes.size()) << "each scene in one run";
    EXPECT_EQ(tool("scene-files " + at("nowhere")).status, 1);
}

// Status 2 marks a command line the tool cannot understand and status 1 a proper command that
// failed on its files. Help that was asked for goes to standard output with status 0, whereas
// usage after an error goes to the error output.
TEST_F(DataToolTest, CommandLineErrors) {
    ToolRun none = tool("");
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("usage: pellowin-data"), std::string::npos);
    ToolRun help = tool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("store profile FILE"), std::string::npos);
    ToolRun unknown = tool("tables decrypt x");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command \"tables\""), std::string::npos);
    EXPECT_EQ(tool("table encrypt only-one").status, 2);
    EXPECT_EQ(tool("store").status, 2);
    ToolRun missing = tool("table decrypt " + at("nothing.csv"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "pellowin-data: " + at("nothing.csv") + ": no such file\n");
    EXPECT_EQ(tool("check " + at("nowhere")).status, 1);
}

TEST_F(DataToolTest, VersionAndEachCommandsOwnHelp) {
    ToolRun version = tool("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("pellowin-data ") + PELLOWIN_VERSION + "\n");
    // The command's lines and none of another's, however the help is asked for.
    const struct {
        const char *args, *has, *hasNot;
    } cases[] = {
        {"store --help", "store encode JSON OUT", "table decrypt"},
        {"store decode -h", "store profile FILE", "pack SRC DST"},
        {"help table", "table rows FILE [--key K]", "store decode"},
        {"pack --help", "pack SRC DST", "check DIR"},
        {"check --help", "check DIR", "table encrypt"},
    };
    for (const auto& c : cases) {
        ToolRun help = tool(c.args);
        EXPECT_EQ(help.status, 0) << c.args;
        EXPECT_NE(help.out.find(c.has), std::string::npos) << c.args << ":\n" << help.out;
        EXPECT_EQ(help.out.find(c.hasNot), std::string::npos) << c.args << ":\n" << help.out;
    }
    ToolRun unknown = tool("tables --help");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command \"tables\""), std::string::npos);
}

}  // namespace
