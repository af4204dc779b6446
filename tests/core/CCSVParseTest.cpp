#include "core/CCSVParse.h"

#include <iostream>

#include "CoreTest.h"
#include "core/Player.h"

namespace {

class TableTest : public CoreTest {
protected:
    // Takes a path relative to the data folder, whereas Player::Loadcsv is given the bare file
    // name. The key word picks the column whose values are made integers.
    static Table load(const std::string& file, const std::string& keyWord = "number") {
        return Player::loadTable(file, keyWord);
    }
};

// Lines are cut at the carriage return alone, so the line feed stays at the front of the next
// line. The one behind the last row would be a line of its own but is not counted. In the loaded
// table it is gone from the key column.
TEST_F(TableTest, CrLfLinesKeepTheirLineFeeds) {
    putTable("csv/t.csv", "说明\r\nnumber,name\r\n7,裙子\r\n");
    CCSVParse parse(std::cin, ";");
    // The return value is 1 for a table that was read and 0 for one that could not be.
    EXPECT_EQ(parse.openFile("csv/t.csv"), 1);
    EXPECT_EQ(parse.lines, (TextList{"说明", "\nnumber,name", "\n7,裙子"}));
    Table table = Player::Loadcsv("t.csv");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0], (TableRow{{"number", "7"}, {"name", "裙子"}}));
}

// The comma is the one character with a meaning inside a line. An empty cell keeps its column with
// an empty value, so the cells behind it do not shift.
TEST_F(TableTest, CellsAreTakenLiterally) {
    putTable("csv/t.csv", "d\r\nnumber,name,price,level\r\n3,\"红\"裙,,5\r\n");
    Table table = load("csv/t.csv");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].at("name"), "\"红\"裙") << "quotes have no meaning";
    EXPECT_EQ(table[0].at("price"), "") << "two commas give an empty value";
    EXPECT_EQ(table[0].at("level"), "5");
}

// The key column is found even when its heading has more around it: "itemnumber" is stored as
// "number". Its values are read as integers and written back as text, so "12abc" becomes "12",
// "x7" becomes "0" and " 4" becomes "4".
TEST_F(TableTest, KeyColumnsAreNormalisedToIntegers) {
    putTable("csv/t.csv", "d\r\nitemnumber,bg,phone\r\n12abc,x7,\n9\r\nabc, 4,3\r\n");
    Table numbers = load("csv/t.csv");
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].at("number"), "12");
    EXPECT_EQ(numbers[1].at("number"), "0");
    EXPECT_FALSE(numbers[0].contains("itemnumber"));
    Table backgrounds = load("csv/t.csv", "bg");
    EXPECT_EQ(backgrounds[0].at("bg"), "0");
    EXPECT_EQ(backgrounds[1].at("bg"), "4");
    // The first column keeps the line feed in both its name and its value when another column is
    // the key.
    EXPECT_EQ(backgrounds[0].at("\nitemnumber"), "\n12abc") << "only the key column is converted";
    EXPECT_EQ(load("csv/t.csv", "phone")[0].at("phone"), "9");
}

// A carriage return without a line feed ends a line as well. The empty lines before the first row
// and at the end yield no rows.
TEST_F(TableTest, BareCarriageReturnsAndEmptyLines) {
    putTable("csv/t.csv", "d\rnumber,name\r\r5,a\r6,b\r\r");
    Table table = load("csv/t.csv");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], (TableRow{{"number", "5"}, {"name", "a"}}));
    EXPECT_EQ(table[1].at("name"), "b");
}

// The blank line holds nothing but a line feed. It is dropped while the lines are cut, which
// leaves the description, the headings and one row.
TEST_F(TableTest, ABlankLastLineIsNotARow) {
    putTable("csv/t.csv", "d\r\nnumber,name\r\n5,a\r\n\r\n");
    CCSVParse parse(std::cin, ";");
    parse.openFile("csv/t.csv");
    EXPECT_EQ(parse.lines.size(), 3u);
    EXPECT_EQ(load("csv/t.csv").size(), 1u);
}

TEST_F(TableTest, LineFeedsAloneMakeOneLineAndNoRows) {
    putTable("csv/t.csv", "d\nnumber,name\n5,a\n");
    CCSVParse parse(std::cin, ";");
    parse.openFile("csv/t.csv");
    EXPECT_EQ(parse.lines.size(), 1u);
    EXPECT_TRUE(load("csv/t.csv").empty());
    EXPECT_TRUE(eng::LogCapture::contains(
        "table csv/t.csv: line 0 holds a line feed without a carriage return, so it runs on into the next"));

    // One line end without its carriage return joins two rows.
    eng::LogCapture::start();
    putTable("csv/t.csv", "d\r\nnumber,name\r\n5,a\n6,b\r\n7,c\r\n");
    EXPECT_EQ(load("csv/t.csv").size(), 2u);
    EXPECT_TRUE(eng::LogCapture::contains("table csv/t.csv: line 2 holds a line feed without a carriage return"));
}

TEST_F(TableTest, RowsShortOfValuesAreLogged) {
    putTable("csv/t.csv", "d\r\nnumber,name,price\r\n5,a\r\n6,b,10\r\n");
    Table table = load("csv/t.csv");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_FALSE(table[0].contains("price"));
    EXPECT_TRUE(
        eng::LogCapture::contains("table csv/t.csv line 2 has 2 values for 3 columns; the missing ones are left out"));
    EXPECT_FALSE(eng::LogCapture::contains("line 3 has"));
}

TEST_F(TableTest, TextEndsAtItsFirstZeroByte) {
    // The length is passed because a plain literal would end at its zero byte. The row "2" lies
    // behind that byte and is not read, so one row is left.
    putTable("csv/t.csv", std::string("d\r\nnumber\r\n1\r\n\0\n2\r\n", 19));
    EXPECT_EQ(load("csv/t.csv").size(), 1u);
}

TEST_F(TableTest, ExtraValuesAreDroppedAndLogged) {
    putTable("csv/t.csv", "d\r\nnumber,name\r\n5,a,b\r\n");
    Table table = load("csv/t.csv");
    EXPECT_EQ(table[0].size(), 2u);
    EXPECT_TRUE(eng::LogCapture::contains("table csv/t.csv line 2 has 3 values for 2 columns"));
}

struct BadTable {
    const char* label;
    std::string bytes;
};

// Joins the table fixture with a parameter, so each case gets its own fresh data folder.
class UnreadableTable : public TableTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(UnreadableTable, GivesAnEmptyTableAndOneClearLogLine) {
    // Written with putData, which stores the bytes as they are; putTable would seal them properly
    // and spoil the case.
    putData("csv/t.csv", GetParam().bytes);
    CCSVParse parse(std::cin, ";");
    EXPECT_EQ(parse.openFile("csv/t.csv"), 0);
    EXPECT_TRUE(parse.lines.empty());
    EXPECT_TRUE(load("csv/t.csv").empty());
    EXPECT_TRUE(eng::LogCapture::contains("table csv/t.csv does not decode with the data key"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableTable,
                         ::testing::Values(BadTable{"notBase64", "number,name\r\n1,a\r\n"},
                                           BadTable{"wrongKey", reference::seal("说明\r\nnumber,名字\r\n1,裙子\r\n",
                                                                                "wrongwrongwrong1")}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TableTest, MissingTableIsEmptyWithOneLogLine) {
    EXPECT_TRUE(Player::Loadcsv("none.csv").empty());
    // Counts the log lines that name the file, so a message given twice fails as well as none.
    EXPECT_EQ(std::count_if(eng::LogCapture::lines().begin(), eng::LogCapture::lines().end(),
                            [](const std::string& l) { return l.find("none.csv") != std::string::npos; }),
              1);
}

TEST_F(TableTest, PlayerLoadsEveryTableIntoItsPlace) {
    const char* clothing[] = {"under", "coat", "cloth",  "trouser", "dress",  "sock", "shoe", "neck", "bag",  "hand",
                              "ear",   "head", "shadow", "brow",    "caihui", "eye",  "face", "lip",  "body", "hair"};
    for (const char* name : clothing)
        putTable(std::string("csv/") + name + ".csv", std::string("d\r\nnumber,name\r\n1,") + name + "\r\n");
    putTable("csv/noTaskTalk.csv", "d\r\nnumber,npc,add\r\n3,2,1\r\n4,3,2\r\n");
    putTable("csv/feihua.csv", "d\r\nbg,event0,event1\r\n1,5,6|7\r\n");
    putTable("csv/renwu1.csv", "d\r\nphone,place,word,condition\r\n301,3,去吧,12\r\n");
    putData("data/MissionPlist.plist",
            "<plist><dict><key>14</key><dict><key>time</key><integer>30</integer></dict></dict></plist>");
    putData("data/bobulePosion.plist", "<plist><array><string>100|200</string></array></plist>");

    Player player;
    const BoStoreModel& s = player.boStoremodel;
    ASSERT_EQ(s.clothingTables.size(), 22u);
    const char* byCategory[] = {"under",  "coat", "cloth", "trouser", "dress", "sock",  "shoe",   "neck",
                                "hand",   "bag",  "ear",   nullptr,   "head",  nullptr, "shadow", "brow",
                                "caihui", "eye",  "face",  "lip",     "body",  "hair"};
    for (size_t n = 0; n < 22; ++n) {
        if (!byCategory[n]) {
            EXPECT_TRUE(s.clothingTables[n].empty()) << n;
            continue;
        }
        ASSERT_EQ(s.clothingTables[n].size(), 1u) << n;
        EXPECT_EQ(s.clothingTables[n][0].at("name"), byCategory[n]) << n;
    }
    EXPECT_EQ(s.noTaskTalkTable.size(), 2u);
    EXPECT_EQ(s.noTaskTalkTable[1].at("number"), "4");
    EXPECT_EQ(s.feihuaTable[0].at("bg"), "1");
    EXPECT_EQ(s.feihuaTable[0].at("event1"), "6|7");
    ASSERT_EQ(s.phoneTaskTable.size(), 1u);
    const eng::ValueMap& phone = s.phoneTaskTable[0].asValueMap();
    EXPECT_EQ(phone.at("phone").asString(), "301");
    EXPECT_EQ(phone.at("place").asInt(), 3);
    EXPECT_EQ(phone.at("word").asString(), "去吧");
    EXPECT_EQ(s.missions.at("14").asValueMap().at("time").asInt(), 30);
    EXPECT_EQ(s.bubblePositions.at(0).asString(), "100|200");
    EXPECT_TRUE(s.taskList.empty());
    EXPECT_TRUE(s.missionBubbles.empty());
    EXPECT_TRUE(eng::LogCapture::contains("now string is 2"));
    EXPECT_TRUE(eng::LogCapture::contains("nowarray size is 4"));
    EXPECT_TRUE(eng::LogCapture::contains("data/taskplist.plist"));
}

}  // namespace
