#pragma once
#include <filesystem>
#include <fstream>
#include <string>

// The smallest content source that passes the data check: every table with one row and the
// columns the game reads, every property list in the shape the game walks.
class SamplePack {
public:
    static void writeSources(const std::filesystem::path& src) {
        std::filesystem::create_directories(src / "csv");
        std::filesystem::create_directories(src / "data");
        const char* clothing[] = {"under",  "coat", "cloth", "trouser", "dress", "sock",   "shoe",
                                  "neck",   "bag",  "hand",  "ear",     "head",  "shadow", "brow",
                                  "caihui", "eye",  "face",  "lip",     "body",  "hair"};
        for (const char* name : clothing)
            put(src / "csv" / (std::string(name) + ".csv"),
                "说明\r\nnumber,name,price,level,order,total,noble,sexy,art,sports,fashion,leisure\r\n"
                "1,白裙,100,1,5,3,1,,,,,\r\n2,红裙,200,-1,5|2,3,,,,,,\r\n");
        put(src / "csv/noTaskTalk.csv",
            "说明\r\nnumber,npc,add,noble2,sexy2,art2,sports2,fashion2,leisure2,noble3,sexy3,art3,sports3,"
            "fashion3,leisure3,csv1,csv2,csv3\r\n1,2,1,,,,,,,,,,,,,100,101,102\r\n");
        put(src / "csv/feihua.csv",
            "说明\r\nbg,event0,event1,noble,sexy,art,sports,fashion,leisure\r\n1,100,101|102,,,,,,\r\n");
        put(src / "csv/renwu1.csv", "说明\r\nphone,place,word,condition\r\n300,3,去公园,100\r\n");
        put(src / "csv/fortune-telling.csv", "说明\r\n1,1,好运\r\n");
        put(src / "csv/100.csv", "说明\r\n1,对话\r\n");

        std::string notices;
        for (int n = 0; n < 17; ++n) notices += "<string>提示" + std::to_string(n) + "</string>";
        put(src / "data/RBS.plist", plist("<dict><key>ch</key><array>" + notices + "</array></dict>"));
        put(src / "data/taskplist.plist", task(4, "任务"));
        put(src / "data/SerchMissionPlist.plist",
            plist("<dict><key>1</key><dict><key>100</key><integer>1</integer></dict></dict>"));
        put(src / "data/MissionBubblePlist.plist",
            plist("<dict><key>1</key><dict><key>power</key><integer>2</integer><key>details</key>"
                  "<string>泡泡</string><key>energy</key><integer>0</integer></dict></dict>"));
        std::string mission;
        for (const char* key :
             {"bg", "time", "popular", "star2", "star3", "exp1", "exp2", "exp3", "gold1", "gold2", "gold3"})
            mission += std::string("<key>") + key + "</key><integer>1</integer>";
        put(src / "data/MissionPlist.plist",
            plist("<dict><key>1</key><dict>" + mission +
                  "<key>word</key><string>任务</string><key>bubble</key><string>1</string></dict></dict>"));
        put(src / "data/bobulePosion.plist", plist("<array><string>100|200</string></array>"));
        std::string levels;
        for (int n = 1; n <= 60; ++n)
            levels += "<key>" + std::to_string(n) + "</key><array><integer>" + std::to_string(100 * (n - 1)) +
                      "</integer><integer>12</integer><integer>0</integer><integer>0</integer></array>";
        put(src / "data/Levelplist.plist", plist("<dict>" + levels + "</dict>"));
        put(src / "data/talks.plist", plist("<array><string>你好</string></array>"));
        put(src / "data/rolling_raffle.plist",
            plist(
                "<dict><key>0</key><dict><key>range</key><integer>180</integer><key>ID</key><integer>1</integer></dict>"
                "<key>1</key><dict><key>range</key><integer>360</integer><key>ID</key><integer>0</integer></dict></"
                "dict>"));
        std::string pictures;
        for (int n = 1; n <= 13; ++n)
            pictures += "<dict><key>ID</key><integer>" + std::to_string(n) +
                        "</integer><key>name</key><string>图</string><key>detail</key><string>说明</string></dict>";
        put(src / "data/pazz.plist", plist("<array>" + pictures + "</array>"));
        std::string nodes;
        for (int n = 0; n <= 57; ++n) nodes += adventureNode(n, n + 2, 0);
        put(src / "data/writingGame.plist", plist("<array>" + nodes + "</array>"));
    }

    // Adventure node n: its first answer leads to the 1-based node goto1, its second to goto2.
    static std::string adventureNode(int n, int goto1, int goto2, const std::string& dead = "你失败了。") {
        std::string node = "<dict>";
        auto number = [&](const char* key, int value) {
            node += std::string("<key>") + key + "</key><integer>" + std::to_string(value) + "</integer>";
        };
        for (const char* key : {"bg", "position1", "position2", "position3"}) number(key, 1);
        number("goto1", goto1);
        number("goto2", goto2);
        number("ID", n);
        for (const char* key : {"detail", "answer1", "answer2"})
            node += std::string("<key>") + key + "</key><string>文</string>";
        return node + "<key>dead</key><string>" + dead + "</string></dict>";
    }

    // The body is inserted as it is, so the caller must supply well-formed XML with special
    // characters already escaped.
    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
    }

    // A task list of one task paying 50 gold once.
    static std::string task(int id, const std::string& name) {
        return plist("<array><dict><key>ID</key><integer>" + std::to_string(id) + "</integer><key>Name</key><string>" +
                     name +
                     "</string><key>Detail</key><string>说明</string><key>Gold</key><integer>50</integer>"
                     "<key>only</key><integer>1</integer></dict></array>");
    }

    // Replaces an existing file and creates missing folders. Binary mode keeps \r\n exact, and the
    // temporary stream closes at the end of the statement, so a tool started next finds the bytes
    // on disk.
    static void put(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
};
