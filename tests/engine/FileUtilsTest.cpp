#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>

#include "../DeepNesting.h"
#include "../ScratchFolder.h"
#include "eng/AutoreleasePool.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/PictureHeader.h"
#include "eng/TextureCache.h"
#include "eng/XmlReader.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = freshScratchFolder("pellowin-fu");
        fs::create_directories(dir_ / "a");
        fs::create_directories(dir_ / "b");
        // FileUtils is one object for the whole program, so the old search paths are kept here for
        // TearDown to restore.
        saved_ = FileUtils::getInstance().getSearchPaths();
        FileUtils::getInstance().setSearchPaths({(dir_ / "a").string(), (dir_ / "b").string()});
        LogCapture::setQuiet(true);
        LogCapture::start();
    }
    void TearDown() override {
        LogCapture::stop();
        LogCapture::setQuiet(false);
        FileUtils::getInstance().setSearchPaths(saved_);
        fs::remove_all(dir_);
    }
    void put(const std::string& relative, const std::string& text) {
        // Binary mode keeps line endings and zero bytes as given. The unnamed stream closes at the
        // end of the statement, so the file is complete when `put` returns. It creates no folders:
        // the one named in `relative` must exist.
        std::ofstream(dir_ / relative, std::ios::binary) << text;
    }
    fs::path dir_;
    std::vector<std::string> saved_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    put("b/x.txt", "from b");
    put("b/y.txt", "only b");
    put("a/x.txt", "from a");
    auto& fu = FileUtils::getInstance();
    EXPECT_EQ(fu.fullPathForFilename("x.txt"), (dir_ / "a/x.txt").string());
    EXPECT_EQ(fu.getStringFromFile("x.txt"), "from a");
    EXPECT_EQ(fu.getStringFromFile("y.txt"), "only b");
    EXPECT_TRUE(fu.isFileExist("y.txt"));
    EXPECT_FALSE(fu.isFileExist("z.txt"));
    EXPECT_EQ(fu.fullPathForFilename("z.txt"), "");
    // Absolute names are taken as they are.
    EXPECT_EQ(fu.fullPathForFilename((dir_ / "b/x.txt").string()), (dir_ / "b/x.txt").string());
    // The `true` puts b in front of a. x.txt was already found in a, so an answer remembered from
    // that lookup must not be used again.
    fu.addSearchPath((dir_ / "b").string(), true);
    EXPECT_EQ(fu.getStringFromFile("x.txt"), "from b");
    // Directories are not files.
    EXPECT_FALSE(fu.isFileExist("a"));
}

TEST_F(FileUtilsTest, ReadsBinaryDataWhole) {
    std::string large(300 * 1024 + 7, '\0');
    // The pattern repeats every 251 bytes, which does not divide block sizes such as 1024 or 4096,
    // so a lost, doubled or swapped block would show up in the comparison.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 131 % 251);
    // The length 6 is given because the text would otherwise end at its zero byte. The empty
    // string checks that an empty file yields a value holding nothing, unlike a missing file,
    // which yields no value.
    for (const std::string& bytes : {std::string("a\0b\r\n\xff", 6), std::string(), large}) {
        put("a/bin.dat", bytes);
        auto data = FileUtils::getInstance().getDataFromFile("bin.dat");
        ASSERT_TRUE(data.has_value()) << bytes.size();
        EXPECT_EQ(*data, bytes);
    }
    EXPECT_TRUE(LogCapture::lines().empty());
}

TEST_F(FileUtilsTest, MissingFileLogsOnceAndGivesNothing) {
    auto& fu = FileUtils::getInstance();
    EXPECT_FALSE(fu.getDataFromFile("nothing.plist").has_value());
    EXPECT_EQ(fu.getStringFromFile("nothing.plist"), "");
    ASSERT_EQ(LogCapture::lines().size(), 2u);
    EXPECT_EQ(LogCapture::lines()[0], "missing file: nothing.plist");
    // Starting again empties the captured lines, so the count below covers just the two property
    // list reads. One line for each means that a missing file is not reported a second time as bad
    // XML.
    LogCapture::start();
    EXPECT_TRUE(fu.getValueMapFromFile("nothing.plist").empty());
    EXPECT_TRUE(fu.getValueVectorFromFile("nothing.plist").empty());
    EXPECT_EQ(LogCapture::lines().size(), 2u);
}

TEST_F(FileUtilsTest, ReadsNestedPropertyList) {
    // Covers each kind of value along with the awkward cases: a string of one space, which must
    // not be dropped as layout, empty containers, arrays within arrays, and base64 data broken
    // over indented lines.
    put("a/nested.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>ch</key>
    <array>
        <string>你好</string>
        <string> </string>
        <integer>-42</integer>
        <real>2.5</real>
        <true/>
        <false/>
        <array><integer>1</integer><array><string>deep</string></array></array>
        <dict><key>inner</key><string>value</string></dict>
    </array>
    <key>map</key>
    <dict>
        <key>1</key>
        <dict><key>time</key><integer>30</integer><key>word</key><string>送快递</string></dict>
        <key>empty</key><dict/>
        <key>none</key><array/>
    </dict>
    <key>when</key><date>2024-01-02T03:04:05Z</date>
    <key>blob</key><data>
        aGVs
        bG8A/w==
    </data>
</dict>
</plist>)");
    ValueMap m = FileUtils::getInstance().getValueMapFromFile("nested.plist");
    // Asserted first because m["ch"] would quietly insert an entry if the key were absent.
    ASSERT_EQ(m.size(), 4u);
    const ValueVector& ch = m["ch"].asValueVector();
    ASSERT_EQ(ch.size(), 8u);
    EXPECT_EQ(ch[0], Value("你好"));
    EXPECT_EQ(ch[1], Value(" "));
    EXPECT_EQ(ch[2], Value(-42));
    EXPECT_EQ(ch[3], Value(2.5));
    EXPECT_EQ(ch[4], Value(true));
    EXPECT_EQ(ch[5], Value(false));
    ASSERT_EQ(ch[6].asValueVector().size(), 2u);
    EXPECT_EQ(ch[6].asValueVector()[0], Value(1));
    EXPECT_EQ(ch[6].asValueVector()[1].asValueVector().at(0), Value("deep"));
    EXPECT_EQ(ch[7].asValueMap().at("inner"), Value("value"));
    const ValueMap& inner = m["map"].asValueMap();
    ASSERT_EQ(inner.size(), 3u);
    EXPECT_EQ(inner.at("1").asValueMap().at("time"), Value(30));
    EXPECT_EQ(inner.at("1").asValueMap().at("word"), Value("送快递"));
    // An empty dict and an empty array keep their own types instead of turning into a null value.
    EXPECT_EQ(inner.at("empty").getType(), Value::Type::MAP);
    EXPECT_EQ(inner.at("none").getType(), Value::Type::VECTOR);
    // A date is kept as its text, not converted.
    EXPECT_EQ(m["when"], Value("2024-01-02T03:04:05Z"));
    // The two lines of base64 decode to seven bytes, "hello", a zero and 0xff, so the length is
    // needed here too.
    EXPECT_EQ(m["blob"], Value(std::string("hello\0\xff", 7)));
    EXPECT_TRUE(LogCapture::lines().empty());
}

TEST_F(FileUtilsTest, ReadsArrayRootAsVector) {
    const char* xml =
        "<plist><array><dict><key>ID</key><integer>3</integer></dict>"
        "<string>x</string></array></plist>";
    ValueVector v = FileUtils::getInstance().getValueVectorFromData(xml);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].asValueMap().at("ID").asInt(), 3);
    EXPECT_EQ(v[1].asString(), "x");
}

TEST_F(FileUtilsTest, BadPropertyListsLogAndGiveEmpty) {
    struct Case {
        const char* file;
        std::string text;
        bool wantMap;
        const char* logged;
    } cases[] = {
        {"text.plist", "just some text, no xml", true, "is not XML"},
        {"broken.plist", "<plist><dict><key>a</key>", true, "is not XML"},
        {"array.plist", "<plist><array><string>a</string></array></plist>", true, "root is not a dict"},
        {"dict.plist", "<plist><dict><key>a</key><true/></dict></plist>", false, "root is not an array"},
        {"empty.plist", "<plist version=\"1.0\"></plist>", true, "is empty"},
        {"deep.plist", "<plist>" + deeplyNested("<array>", "</array>", 50000) + "</plist>", false,
         "is refused: nested deeper than 64 elements"},
        {"deepDict.plist",
         "<plist><dict><key>a</key>" + deeplyNested("<dict><key>a</key>", "</dict>", 63) + "</dict></plist>", true,
         "is refused: nested deeper than 64 elements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        put(std::string("a/") + c.file, c.text);
        LogCapture::start();
        if (c.wantMap)
            EXPECT_TRUE(FileUtils::getInstance().getValueMapFromFile(c.file).empty());
        else
            EXPECT_TRUE(FileUtils::getInstance().getValueVectorFromFile(c.file).empty());
        ASSERT_EQ(LogCapture::lines().size(), 1u);
        EXPECT_NE(LogCapture::lines()[0].find(c.file), std::string::npos);
        EXPECT_NE(LogCapture::lines()[0].find(c.logged), std::string::npos) << LogCapture::lines()[0];
    }
}

TEST_F(FileUtilsTest, PropertyListsAsDeepAsTheLimitAreRead) {
    // The plist element, 62 arrays and the string: 64 levels.
    std::string xml =
        "<plist>" + deeplyNested("<array>", "</array>", XmlReader::kMostDepth - 2, "<string>x</string>") + "</plist>";
    ValueVector root = FileUtils::getInstance().getValueVectorFromData(xml);
    const ValueVector* level = &root;
    int arrays = 1;
    while (level->size() == 1 && level->front().getType() == Value::Type::VECTOR) {
        level = &level->front().asValueVector();
        ++arrays;
    }
    EXPECT_EQ(arrays, XmlReader::kMostDepth - 2);
    ASSERT_EQ(level->size(), 1u);
    EXPECT_EQ(level->front().asString(), "x");
    EXPECT_TRUE(LogCapture::lines().empty());
}

// Levels, prices and rewards are read as ints from whatever number a property list holds.
TEST_F(FileUtilsTest, NumbersBeyondAnIntStopAtItsEnds) {
    const struct {
        const char* element;
        int asInt;
    } cases[] = {
        {"<real>nan</real>", 0},
        {"<real>-nan</real>", 0},
        {"<real>1e999</real>", INT_MAX},
        {"<real>-1e999</real>", INT_MIN},
        {"<real>3e9</real>", INT_MAX},
        {"<real>-7.9</real>", -7},
        {"<integer>99999999999</integer>", INT_MAX},
        {"<integer>-99999999999</integer>", INT_MIN},
        {"<integer>42</integer>", 42},
        {"<string>99999999999</string>", INT_MAX},
        {"<string>-99999999999</string>", INT_MIN},
    };
    for (const auto& c : cases) {
        ValueVector values = FileUtils::getInstance().getValueVectorFromData(std::string("<plist><array>") + c.element +
                                                                             "</array></plist>");
        ASSERT_EQ(values.size(), 1u) << c.element;
        EXPECT_EQ(values[0].asInt(), c.asInt) << c.element;
    }
    ValueVector huge =
        FileUtils::getInstance().getValueVectorFromData("<plist><array><real>1e300</real></array></plist>");
    EXPECT_EQ(huge.at(0).asFloat(), std::numeric_limits<float>::infinity());
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
    auto& fu = FileUtils::getInstance();
    std::string saved = fu.getWritablePath();
    // Neither folder exists yet, so both levels have to be created. The path is given without the
    // closing slash that getWritablePath must add.
    fu.setWritablePath((dir_ / "save" / "deeper").string());
    std::string w = fu.getWritablePath();
    EXPECT_EQ(w, (dir_ / "save" / "deeper").string() + "/");
    EXPECT_TRUE(fs::is_directory(w));
    fu.setWritablePath(saved);
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    auto& fu = FileUtils::getInstance();
    std::string target = (dir_ / "a" / "store.bin").string();
    // The old text is longer than the new four bytes, so writing over it in place would leave a
    // tail behind.
    put("a/store.bin", "old contents that are longer");
    ASSERT_TRUE(fu.writeFileAtomically(target, std::string("new\0", 4)));
    EXPECT_EQ(*fu.getDataFromFile("store.bin"), std::string("new\0", 4));
    size_t files = 0;
    // Counts the regular files left in the folder, as true adds 1. A temporary file left behind
    // there would make it 2.
    for (auto& e : fs::directory_iterator(dir_ / "a")) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
    // A target in a missing folder fails with a log line and touches nothing.
    EXPECT_FALSE(fu.writeFileAtomically((dir_ / "nowhere" / "x.bin").string(), "x"));
    // The one line belongs to the failed write; the successful one logged nothing.
    EXPECT_EQ(LogCapture::lines().size(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

TEST_F(FileUtilsTest, WriteListenerHearsOnlyWritesThatHappened) {
    auto& fu = FileUtils::getInstance();
    std::vector<std::string> heard;
    // The listener refers to locals of this test, so it has to be cleared before they go out of
    // scope. It reads the file back at once, which would show an unfinished write.
    fu.setWriteListener([&](const std::string& path) {
        // The file is whole by the time the listener hears of it.
        heard.push_back(path + "=" + fu.getStringFromFile(path));
    });
    std::string target = (dir_ / "store.bin").string();
    EXPECT_TRUE(fu.writeFileAtomically(target, "saved"));
    EXPECT_FALSE(fu.writeFileAtomically((dir_ / "nowhere" / "x.bin").string(), "x"));
    fu.setWriteListener(nullptr);
    EXPECT_TRUE(fu.writeFileAtomically(target, "after"));
    // The failed write and the one made after clearing the listener are both absent.
    EXPECT_EQ(heard, std::vector<std::string>{target + "=saved"});
}

TEST_F(FileUtilsTest, ReadListenerHearsTheFullPathOfEveryFileRead) {
    auto& fu = FileUtils::getInstance();
    put("b/x.txt", "text");
    put("a/list.plist", "<plist><dict><key>k</key><integer>1</integer></dict></plist>");
    std::vector<std::string> heard;
    // Property list reads are heard as well as plain ones, with the path found through the search
    // folders and not the short name that was asked for. The missing file is not reported.
    fu.setReadListener([&](const std::string& path) { heard.push_back(path); });
    EXPECT_EQ(fu.getStringFromFile("x.txt"), "text");
    EXPECT_EQ(fu.getValueMapFromFile("list.plist").size(), 1u);
    EXPECT_FALSE(fu.getDataFromFile("missing.txt"));
    // Clearing it ends the reports, so the second read of x.txt adds no entry.
    fu.setReadListener(nullptr);
    fu.getStringFromFile("x.txt");
    EXPECT_EQ(heard, (std::vector<std::string>{(dir_ / "b/x.txt").string(), (dir_ / "a/list.plist").string()}));
}

// The browser's streamed pack: its pictures are found by name from the start and laid out at the
// size the index gives, without a byte of them read here.
TEST_F(FileUtilsTest, RemoteFilesAreFoundInSearchOrderAndPicturesTakeTheirListedSize) {
    auto& fu = FileUtils::getInstance();
    put("b/near.png", "here");
    const std::string far = (dir_ / "a/far.png").string(), shadowed = (dir_ / "b/near.png").string();
    fu.setRemoteFiles({{far, {30, 20}}, {(dir_ / "a/near.png").string(), {5, 5}}});
    std::vector<std::string> read;
    fu.setReadListener([&](const std::string& path) { read.push_back(path); });
    EXPECT_EQ(fu.fullPathForFilename("far.png"), far);
    EXPECT_TRUE(fu.isFileExist(far));
    EXPECT_EQ(fu.fullPathForFilename("near.png"), (dir_ / "a/near.png").string()) << "the first search path wins";
    EXPECT_EQ(fu.remoteFile(shadowed), nullptr);
    Texture2D* texture = TextureCache::getInstance()->addImage("far.png", TextureCache::Decoding::WHEN_USED);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 30);
    EXPECT_EQ(texture->getPixelsHigh(), 20);
    EXPECT_TRUE(read.empty());
    TextureCache::getInstance()->removeTexture(texture);
    AutoreleasePool::getInstance().drain();
    fu.setReadListener(nullptr);
    fu.setRemoteFiles({});
    EXPECT_EQ(fu.fullPathForFilename("far.png"), "");
}

// The listed size is what the module will hold: the limit of pictures read here holds for it too.
TEST_F(FileUtilsTest, RemotePicturesListedLargerThanTheLimitAreRefused) {
    auto& fu = FileUtils::getInstance();
    const std::string wide = (dir_ / "a/wide.png").string();
    fu.setRemoteFiles({{wide, {PictureHeader::MAX_SIDE + 1, 20}}});
    EXPECT_EQ(TextureCache::getInstance()->addImage("wide.png", TextureCache::Decoding::WHEN_USED), nullptr);
    EXPECT_TRUE(
        LogCapture::contains("cannot decode picture " + wide + ": it declares 4097x20 pixels, more than 4096x4096"));
    fu.setRemoteFiles({});
}

}  // namespace
