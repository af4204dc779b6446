#include "core/WhyUserDefault.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "../DeepNesting.h"
#include "CoreTest.h"
#include "core/CategoryFile.h"

namespace {

class WhyUserDefaultTest : public CoreTest {
protected:
    std::string storeFile() const { return savePath("WUD_Default.bin"); }
    std::string backupFile() const { return savePath("WUD_Default.bin.bac"); }
    std::string decodedStore() const { return reference::open(readBytes(storeFile()), reference::kStoreKey); }
    // A previous run of the game: the store as the game would have written it.
    void putStore(const std::string& json) const {
        writeBytes(storeFile(), reference::seal(json, reference::kStoreKey));
        writeBytes(backupFile(), json);
    }
    // Opens the store on the first call in a test or after restart(), so files that are to be
    // found must be written before it.
    static WhyUserDefault* store() { return WhyUserDefault::shared(); }
    static void restart() { WhyUserDefault::purgeShared(); }
};

TEST_F(WhyUserDefaultTest, FirstStartCreatesTheFileWithOnlyTime) {
    EXPECT_FALSE(store()->loadBool("playerInfo"));
    EXPECT_EQ(decodedStore(), reference::withCheck(R"({"time":1700000000})"));
    EXPECT_EQ(readBytes(backupFile()), reference::withCheck(R"({"time":1700000000})"));
    EXPECT_TRUE(eng::LogCapture::contains(storeFile()));
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin dosen't exist, create file"));
    // The JSON is 19 bytes and the check adds 19 more, as its 20 characters replace the closing
    // brace. 38 bytes make 13 base64 groups: 52 characters and a line feed are 53.
    EXPECT_TRUE(eng::LogCapture::contains("save to WUD_Default.bin 53"));
    // The time is a JSON number in the file, yet it can be read as text.
    EXPECT_EQ(store()->loadString("time"), "1700000000");
    EXPECT_EQ(store()->getCategory(), "WUD_Default.bin");
}

TEST_F(WhyUserDefaultTest, SavedValuesLastOnlyWhenFlushed) {
    store()->saveBool("ismusic", false);
    // The default is true, so that a stored false can be told from a missing key.
    EXPECT_FALSE(store()->loadBool("ismusic", true));
    restart();
    EXPECT_TRUE(store()->loadBool("ismusic", true)) << "not flushed: lost with the process";
    store()->saveBool("ismusic", false);
    store()->flush();
    EXPECT_FALSE(store()->loadBool("ismusic", true));
    restart();
    EXPECT_FALSE(store()->loadBool("ismusic", true));
    EXPECT_EQ(store()->loadString("ismusic"), "0");
}

TEST_F(WhyUserDefaultTest, KeysKeepTheOrderOfTheirFirstSave) {
    store()->saveString("b", "1");
    store()->saveInt("a", 2);
    // Saving b again changes the value but not its place before a.
    store()->saveString("b", "3");
    store()->flush();
    EXPECT_EQ(readBytes(backupFile()), reference::withCheck(R"({"time":1700000000,"b":"3","a":"2"})"));
    restart();
    // The check was the last entry of the file just read. c still comes before it, as the check is
    // made anew at each flush and not kept among the values.
    store()->saveString("c", "4");
    store()->saveString("b", "5");
    store()->flush();
    EXPECT_EQ(decodedStore(), reference::withCheck(R"({"time":1700000000,"b":"5","a":"2","c":"4"})"));
}

TEST_F(WhyUserDefaultTest, IntegersReadAsTheCLibraryDoes) {
    store()->saveString("mixed", "12abc");
    store()->saveString("letters", "abc");
    EXPECT_EQ(store()->loadInt("mixed"), 12);
    // The default is for missing keys alone: text that doesn't start with a number gives 0 and not
    // 9.
    EXPECT_EQ(store()->loadInt("letters", 9), 0);
    EXPECT_EQ(store()->loadInt("missing", 7), 7);
    EXPECT_EQ(store()->loadInt("missing"), 0);
    EXPECT_EQ(store()->loadString("missing", "x"), "x");
    EXPECT_TRUE(store()->loadBool("missing", true));
}

TEST_F(WhyUserDefaultTest, CategoriesAreFilesOfTheirOwn) {
    // A category is the name of a file, and values in one are not seen in another. setCategory
    // changes which file is meant by calls that name none.
    store()->saveString("k", "v", "Other.bin");
    store()->flush("Other.bin");
    EXPECT_EQ(store()->loadString("k", "", "Other.bin"), "v");
    EXPECT_EQ(store()->loadString("k"), "");
    EXPECT_EQ(readBytes(savePath("Other.bin.bac")), reference::withCheck(R"({"time":1700000000,"k":"v"})"));
    store()->setCategory("Other.bin");
    EXPECT_EQ(store()->loadString("k"), "v");
}

// {"time":1700000000,"k":"…","crc32":"…"} is 45 bytes plus the value.
TEST_F(WhyUserDefaultTest, FileIsBase64InLinesOf72) {
    // 45 + 9 = 54 bytes are 18 base64 groups, exactly one full line of 72 characters, and the line
    // feed makes 73.
    store()->saveString("k", std::string(9, 'v'));
    store()->flush();
    std::string one = readBytes(storeFile());
    EXPECT_EQ(readBytes(backupFile()).size(), 54u);
    EXPECT_EQ(one.size(), 73u);
    EXPECT_EQ(one.find('\n'), 72u);

    // One byte more starts a 19th group: 76 characters in two lines, of 72 and 4, with a line feed
    // each, make 78. The second line feed is therefore at 77.
    store()->saveString("k", std::string(10, 'v'));
    store()->flush();
    std::string two = readBytes(storeFile());
    EXPECT_EQ(readBytes(backupFile()).size(), 55u);
    ASSERT_EQ(two.size(), 78u);
    EXPECT_EQ(two[72], '\n');
    EXPECT_EQ(two.find('\n', 73), 77u);
    EXPECT_TRUE(eng::LogCapture::contains("save to WUD_Default.bin 78"));
}

TEST_F(WhyUserDefaultTest, BackupHoldsExactlyTheDecodedText) {
    store()->saveString("0FileString", "0>200,pcoat/0>小美>A>魔羯座");
    store()->flush();
    std::string plain = readBytes(backupFile());
    EXPECT_EQ(decodedStore(), plain);
    // Sealing the backup's text gives the same bytes as the store file, which covers the line
    // breaks as well as the content.
    EXPECT_EQ(readBytes(storeFile()), reference::seal(plain, reference::kStoreKey));
    EXPECT_NE(plain.find("小美"), std::string::npos) << "UTF-8 is written as it is, not escaped";
    restart();
    EXPECT_EQ(store()->loadString("0FileString"), "0>200,pcoat/0>小美>A>魔羯座");
}

TEST_F(WhyUserDefaultTest, ReadsAStoreWrittenByAnotherImplementation) {
    writeBytes(storeFile(),
               reference::base64(reference::rc4(reference::kStoreKey, R"({"time":5,"playerInfo":"1","名":"美"})"), 0));
    EXPECT_TRUE(store()->loadBool("playerInfo"));
    EXPECT_EQ(store()->loadString("名"), "美");
    EXPECT_EQ(store()->loadInt("time"), 5);
}

TEST_F(WhyUserDefaultTest, FlushReplacesTheFileRatherThanRewritingIt) {
    // Makes sure that a file exists, whose inode can be compared.
    store()->flush();
    struct stat before {};
    ASSERT_EQ(stat(storeFile().c_str(), &before), 0);
    store()->saveString("k", "v");
    store()->flush();
    struct stat after {};
    ASSERT_EQ(stat(storeFile().c_str(), &after), 0);
    // The old file still occupies its inode while the new one is written beside it, so the two
    // numbers must differ. A file rewritten in place would keep its number.
    EXPECT_NE(before.st_ino, after.st_ino) << "a new file is renamed over the old one";
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(saveFolder())) ++files;
    // The two are the store file and its backup.
    EXPECT_EQ(files, 2u) << "no temporary file is left behind";
}

TEST_F(WhyUserDefaultTest, PrintfLogsIndentedJson) {
    store()->printf("WUD_Default.bin");
    // The closing brace follows the time directly, so the check entry is not among the values held
    // in memory.
    EXPECT_TRUE(eng::LogCapture::contains("json: {\n    \"time\": 1700000000\n}"));
}

// Damaged files: the game never crashes and falls back on the plain backup when it is whole.
struct DamageCase {
    const char* label;
    // A std::string and not a C string, because one of the cases contains a zero byte.
    std::string bytes;
};

std::string truncatedStore() {
    // The 47 bytes of JSON become 64 characters and a line feed. Half of that is 32 characters, or
    // 8 whole groups, so the base64 still decodes and it is the JSON that breaks off.
    std::string whole = reference::seal(R"({"time":1,"playerInfo":"1","0FileString":"0>x"})", reference::kStoreKey);
    return whole.substr(0, whole.size() / 2);
}

class DamagedStore : public WhyUserDefaultTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, RecoversTheProfileFromTheBackup) {
    writeBytes(storeFile(), GetParam().bytes);
    // The backup has no check entry and is accepted all the same; the store written from it gets
    // one.
    writeBytes(backupFile(), R"({"time":1,"playerInfo":"1","0FileString":"0>小美"})");
    EXPECT_EQ(store()->loadString("0FileString"), "0>小美");
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin is damaged"));
    EXPECT_TRUE(eng::LogCapture::contains("restored from " + backupFile()));
    // The damaged bytes must be copied before the recovered store is written, as that replaces the
    // file.
    EXPECT_EQ(readBytes(storeFile() + ".damaged"), GetParam().bytes) << "kept aside before it was overwritten";
    EXPECT_EQ(decodedStore(), reference::withCheck(R"({"time":1,"playerInfo":"1","0FileString":"0>小美"})"))
        << "written whole again";
}

TEST_P(DamagedStore, StartsEmptyWithoutAUsableBackup) {
    writeBytes(storeFile(), GetParam().bytes);
    // The backup breaks off in the middle of a key, so neither file can be parsed.
    writeBytes(backupFile(), "{\"time\":1,\"play");
    EXPECT_FALSE(store()->loadBool("playerInfo"));
    EXPECT_EQ(store()->loadString("0FileString"), "");
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin has no usable backup, starting empty"));
    EXPECT_EQ(readBytes(storeFile() + ".damaged"), GetParam().bytes);
    EXPECT_EQ(decodedStore(), reference::withCheck(R"({"time":1700000000})"));
}

TEST_P(DamagedStore, StartsEmptyWithNoBackupAtAll) {
    writeBytes(storeFile(), GetParam().bytes);
    EXPECT_FALSE(store()->loadBool("playerInfo"));
    // Starting empty must leave a working store: a value saved now has to survive a restart.
    store()->saveString("k", "v");
    store()->flush();
    restart();
    EXPECT_EQ(store()->loadString("k"), "v");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStore,
    ::testing::Values(
        DamageCase{"empty", ""}, DamageCase{"notGroupsOfFour", "QUJD\nRA\n"},
        DamageCase{"notJson", reference::seal("not json at all", reference::kStoreKey)},
        DamageCase{"jsonArray", reference::seal("[1,2]", reference::kStoreKey)},
        DamageCase{"zeroFirstByte", std::string("\0", 1) + reference::seal("{}", reference::kStoreKey).substr(1)},
        DamageCase{"plaintextZero", reference::seal(std::string("\0{}", 3), reference::kStoreKey)},
        DamageCase{"truncated", truncatedStore()},
        DamageCase{"wrongKey", reference::seal(R"({"time":1})", "otherkey1234567")},
        DamageCase{"tooDeep", reference::seal("{\"a\":" + deeplyNested("[", "]", 50000) + "}", reference::kStoreKey)}),
    [](const auto& info) { return std::string(info.param.label); });

// The store file gone (a cleaner, a partial copy of the folder) while its backup is whole.
TEST_F(WhyUserDefaultTest, MissingStoreComesBackFromItsBackup) {
    writeBytes(backupFile(), R"({"time":1,"playerInfo":"1","0FileString":"0>小美"})");
    EXPECT_TRUE(store()->loadBool("playerInfo"));
    EXPECT_EQ(store()->loadString("0FileString"), "0>小美");
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin is missing"));
    EXPECT_TRUE(eng::LogCapture::contains("restored from " + backupFile()));
    // Opening already writes the store file again, without waiting for a flush.
    EXPECT_EQ(decodedStore(), reference::withCheck(R"({"time":1,"playerInfo":"1","0FileString":"0>小美"})"));
}

TEST_F(WhyUserDefaultTest, MissingStoreWithADamagedBackupStartsOverAndKeepsTheBackupAside) {
    writeBytes(backupFile(), "{\"time\":1,\"play");
    EXPECT_FALSE(store()->loadBool("playerInfo"));
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin dosen't exist, create file"));
    // The fresh store writes a backup of its own, so the damaged one has to be moved to another
    // name first.
    EXPECT_EQ(readBytes(backupFile() + ".damaged"), "{\"time\":1,\"play");
    EXPECT_EQ(readBytes(backupFile()), reference::withCheck(R"({"time":1700000000})"));
}

// Writing, copying or checking a value recurses once per level: a store nested 50,000 deep would
// overflow the stack at every start.
TEST_F(WhyUserDefaultTest, StoresNestedTooDeepAreDamagedAndKeptAside) {
    const std::string deep = "{\"time\":1,\"a\":" + deeplyNested("[", "]", 50000) + "}";
    putStore(deep);
    EXPECT_FALSE(store()->loadBool("playerInfo"));
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin is damaged: nested deeper than 64 levels"));
    EXPECT_TRUE(
        eng::LogCapture::contains("Category:WUD_Default.bin has a damaged backup: nested deeper than 64 levels"));
    EXPECT_EQ(readBytes(storeFile() + ".damaged"), reference::seal(deep, reference::kStoreKey));
    EXPECT_EQ(readBytes(backupFile() + ".damaged"), deep);
    EXPECT_EQ(decodedStore(), reference::withCheck(R"({"time":1700000000})"));

    restart();
    std::filesystem::remove(storeFile());
    writeBytes(backupFile(), deep);
    EXPECT_FALSE(store()->loadBool("playerInfo"));
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin dosen't exist, create file"));
}

TEST_F(WhyUserDefaultTest, StoresAsDeepAsTheLimitAreRead) {
    const std::string inside = deeplyNested("[", "]", CategoryFile::kMostDepth - 1);
    putStore("{\"time\":1,\"playerInfo\":\"1\",\"a\":" + inside + "}");
    EXPECT_TRUE(store()->loadBool("playerInfo"));
    EXPECT_FALSE(eng::LogCapture::contains("damaged"));
    store()->flush();
    EXPECT_EQ(readBytes(backupFile()), reference::withCheck("{\"time\":1,\"playerInfo\":\"1\",\"a\":" + inside + "}"));
}

// Every single changed character of the file: the load is the saved store or its backup, never
// something in between.
TEST_F(WhyUserDefaultTest, AChangedCharacterNeverLoadsAnAlteredStore) {
    const std::string saved = reference::withCheck(R"({"time":1,"playerInfo":"1","0FileString":"0>新>20,pcoat/3"})");
    // Differs from the saved store in name and numbers, so the loaded profile tells which file it
    // came from.
    const std::string older = reference::withCheck(R"({"time":1,"playerInfo":"1","0FileString":"0>旧>10,pcoat/1"})");
    const std::string file = reference::seal(saved, reference::kStoreKey);
    const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    int fromBackup = 0;
    for (size_t at = 0; at < file.size(); ++at) {
        // Line feeds and padding are not in the alphabet, so there is no next character to shift
        // to.
        if (file[at] == '\n' || file[at] == '=') continue;
        for (size_t shift : {1u, 32u}) {
            std::string changed = file;
            // Both shifts give a different character, wrapping round at 64: 1 always flips the
            // lowest of the six bits, 32 flips just the highest.
            changed[at] = abc[(abc.find(file[at]) + shift) % 64];
            // Both files are written anew for each change, because a load that recovers overwrites
            // the store file.
            writeBytes(storeFile(), changed);
            writeBytes(backupFile(), older);
            restart();
            std::string profile = store()->loadString("0FileString");
            ASSERT_TRUE(profile == "0>新>20,pcoat/3" || profile == "0>旧>10,pcoat/1")
                << "character " << at << " changed: loaded " << profile;
            fromBackup += profile == "0>旧>10,pcoat/1";
        }
    }
    // Only a change inside the name of the check itself leaves the store's values as they were.
    EXPECT_GE(fromBackup, static_cast<int>(file.size() * 2 - 2 * 12));
}

TEST_F(WhyUserDefaultTest, AlteredStoreWithoutABackupKeepsWhatItHolds) {
    std::string altered = reference::withCheck(R"({"time":1,"playerInfo":"1","0FileString":"0>x"})");
    // Changed after the check was computed: the JSON stays valid and its check no longer fits.
    // With no backup to turn to, readable values are better than none, so the y is loaded.
    altered[altered.find("0>x") + 2] = 'y';
    writeBytes(storeFile(), reference::seal(altered, reference::kStoreKey));
    EXPECT_EQ(store()->loadString("0FileString"), "0>y");
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin is damaged: its check fails"));
    EXPECT_TRUE(eng::LogCapture::contains("Category:WUD_Default.bin has no usable backup, keeping what it holds"));
    EXPECT_EQ(readBytes(storeFile() + ".damaged"), reference::seal(altered, reference::kStoreKey));
}

// Writes that the end of their process interrupted leave "<file>.tmp<pid>" behind.
TEST_F(WhyUserDefaultTest, OpeningTheStoreRemovesStaleTemporaryFiles) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string stale = ".tmp" + std::to_string(gone);
    for (const char* name : {"WUD_Default.bin", "WUD_Default.bin.bac", "sharephoto.png"})
        writeBytes(savePath(name + stale), "half");
    const std::vector<std::string> kept = {"WUD_Default.bin.tmp1", "notes.tmp"};
    for (const auto& name : kept) writeBytes(savePath(name), "live");
    store();
    for (const char* name : {"WUD_Default.bin", "WUD_Default.bin.bac", "sharephoto.png"})
        EXPECT_FALSE(std::filesystem::exists(savePath(name + stale))) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(savePath(name))) << name << ": its writer may still run";
    EXPECT_TRUE(eng::LogCapture::contains("removed the stale temporary file " + savePath("sharephoto.png" + stale)));
}

// A full disk and a file-size limit alike: the write fails, the process goes on, the file stays.
TEST_F(WhyUserDefaultTest, AFailedFlushSaysSoAndLeavesTheFileAsItWas) {
    store()->saveString("k", "old");
    ASSERT_TRUE(store()->flush());
    const std::string before = readBytes(storeFile()), beforeBackup = readBytes(backupFile());
    store()->saveString("k", std::string(200, 'n'));
    {
        // The new JSON is 45 + 200 = 245 bytes, well over the 64 allowed. The limit is lifted at
        // the end of the block, before the flush that has to succeed.
        FileSizeLimit limit(64);
        EXPECT_FALSE(store()->flush());
    }
    EXPECT_TRUE(eng::LogCapture::contains("save to WUD_Default.bin failed"));
    EXPECT_EQ(readBytes(storeFile()), before);
    EXPECT_EQ(readBytes(backupFile()), beforeBackup);
    EXPECT_EQ(store()->loadString("k"), std::string(200, 'n')) << "kept in memory for the next flush";
    EXPECT_TRUE(store()->flush());
    // Without the restart the last check would be met by the value in memory and say nothing about
    // the file.
    restart();
    EXPECT_EQ(store()->loadString("k"), std::string(200, 'n'));
}

}  // namespace
