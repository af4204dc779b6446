#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../ScratchFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/TargetClassify.h"
#include "eng/ImageIO.h"

// Small item pictures and hand-made clothing tables, a fresh save folder, and the shared profile
// reset to a known outfit before every test.
class ModelFixture : public ScratchFixture {
protected:
    // One table row, plus whether picture files are written for it. The number is both the row's
    // "number" and the value put into the file name; order and total are text because the table
    // rows hold text, and order may carry a second part after a bar, as in "28|1".
    struct Item {
        int number;
        std::string order;
        std::string total;
        bool pictures = true;
    };

    // The pictures are the same for every test of a suite.
    static void SetUpTestSuite() {
        pictures_ = freshScratchFolder("pellowin-dress-pictures");
        for (const auto& [category, items] : fixtureTables())
            for (const Item& item : items) {
                if (!item.pictures) continue;
                auto names = picturesOf(category, item.number);
                // Dress 60 has no back picture.
                if (category == kClassSuit && item.number == 60) names.pop_back();
                for (const std::string& name : names) putPicture(name, 4, 4);
            }
        putPicture("player.png", 660, 1000);
        putPicture("eyeclosed.png", 4, 4);
        putPicture("under_1_b.png", 4, 4);
        putPicture("hair_2_a_head.png", 4, 4);  // hair 2 has bows that a head ornament hides
    }

    // The folder is shared by the suite's tests, so it may go only after the last of them.
    static void TearDownTestSuite() { std::filesystem::remove_all(pictures_); }

    // Relies on SetUpTestSuite() having filled pictures_, which GoogleTest runs before the suite's
    // first test.
    std::vector<std::string> searchPaths() const override { return {pictures_.string()}; }

    void SetUp() override {
        ScratchFixture::SetUp();
        eng::LogCapture::start();

        player = GameManager::shareGameManager()->player;
        // The player is reached through the shared manager, so the whole model is replaced; the
        // fields set below must follow this line or they would be wiped.
        player->boPlayermodel = BoPlayerModel{};
        player->boPlayermodel.outfit = baseOutfit();
        player->boPlayermodel.tutorialDone = 1;
        player->boPlayermodel.styleTotal = 1000;
        // Needs player, so it cannot run earlier in this method.
        putTables();
    }

    void TearDown() override {
        eng::LogCapture::stop();
        ScratchFixture::TearDown();
    }

    // The new game's outfit with socks on.
    static TextMap baseOutfit() {
        TextMap outfit;
        for (const char* key : kOutfitSlotKeys) outfit[key] = "0";
        for (auto [key, number] : {std::pair{"punderwear", "4"},
                                   {"pjacket", "6"},
                                   {"ptrouser", "1"},
                                   {"psock", "2"},
                                   {"pshoe", "6"},
                                   {"pshadow", "1"},
                                   {"pbrow", "1"},
                                   {"peye", "1"},
                                   {"plip", "1"},
                                   {"phair", "1"}})
            outfit[key] = number;
        return outfit;
    }

    // Every item's "total" is its number unless said otherwise; "noble" is left empty.
    static std::map<int, std::vector<Item>> fixtureTables() {
        return {
            {kClassUnder, {{1, "5|2", "1"}, {3, "6", "3"}, {4, "5", "4"}}},
            {kClassCoat, {{5, "20", "5"}}},
            {kClassJacket, {{6, "30", "6"}, {8, "31", "8"}}},
            {kClassTrouser, {{1, "25", "1"}, {2, "26", "2"}}},
            {kClassSuit,
             {{50, "28|1", "50"},
              {60, "27|2", "60"},
              {100, "28|1", "100"},
              {150, "29|1", "150"},
              {250, "28|3", "250"},
              {450, "28|1", "450"},
              {500, "28|1", "500"}}},
            {kClassSock, {{2, "8", "2"}, {3, "7", "3"}}},
            {kClassShoe, {{6, "9", "6"}}},
            {kClassNeck, {{3, "35", "3"}}},
            {kClassHand, {{7, "40", "7"}, {105, "41", "105"}}},
            {kClassBag, {{8, "42", "8"}, {108, "43", "108"}}},
            {kClassEar, {{2, "36", "2"}}},
            {kClassHead, {{3, "50|-1", "3"}}},
            {kClassShadow, {{1, "60", ""}, {2, "60", ""}}},
            {kClassBrow, {{1, "61", ""}}},
            {kClassColored, {{1, "62", ""}}},
            {kClassEye, {{1, "63", ""}}},
            {kClassFace, {{1, "64", ""}}},
            {kClassLip, {{1, "65", ""}, {2, "66", ""}}},
            {kClassBody, {{2, "33", "2"}}},
            {kClassHair, {{1, "45|-2", "1"}, {2, "46|-3", "2"}, {9, "47|-4", "9", false}}},
        };
    }

    // The picture names an item of a category shows.
    static std::vector<std::string> picturesOf(int category, int number) {
        static const std::map<int, std::vector<std::string>> formats = {
            {kClassUnder, {"under_%d.png"}},
            {kClassCoat, {"coat_%d.png"}},
            {kClassJacket, {"cloth_%d.png"}},
            {kClassTrouser, {"trouser_%d.png"}},
            {kClassSuit, {"dress_%d_a.png", "dress_%d_b.png"}},
            {kClassSock, {"sock_%d.png"}},
            {kClassShoe, {"shoe_%d.png"}},
            {kClassNeck, {"neck_%d.png"}},
            {kClassHand, {"hand_%d.png"}},
            {kClassBag, {"bag_%d.png"}},
            {kClassEar, {"ear_%d.png"}},
            {kClassHead, {"head_%d_a.png", "head_%d_b.png"}},
            {kClassShadow, {"shadow_%d.png"}},
            {kClassBrow, {"brow_%d.png"}},
            {kClassColored, {"caihui_%d.png"}},
            {kClassEye, {"eye_%d.png"}},
            {kClassFace, {"face_%d.png"}},
            {kClassLip, {"lip_%d.png"}},
            {kClassBody, {"body_%d.png"}},
            {kClassHair, {"hair_%d_a.png", "hair_%d_b.png"}}};
        std::vector<std::string> names;
        for (const std::string& format : formats.at(category)) {
            char name[64];
            std::snprintf(name, sizeof name, format.c_str(), number);
            names.push_back(name);
        }
        return names;
    }

    void putTables() {
        auto& tables = player->boStoremodel.clothingTables;
        // Assigning 22 empty tables also drops rows left from before. Categories count from 1, so
        // category 1 goes to index 0 and a category above 22 would write past the end.
        tables.assign(22, Table{});
        for (const auto& [category, items] : fixtureTables())
            for (const Item& item : items) {
                tables[category - 1].push_back({{"number", std::to_string(item.number)},
                                                {"order", item.order},
                                                {"total", item.total},
                                                {"noble", ""},
                                                {"sexy", ""},
                                                {"art", ""},
                                                {"sports", ""},
                                                {"fashion", ""},
                                                {"leisure", ""}});
            }
    }

    // A failed ASSERT_TRUE returns from this function alone; the caller goes on to the next
    // picture with the failure recorded.
    static void putPicture(const std::string& name, int width, int height) {
        eng::PixelImage image;
        image.width = width;
        image.height = height;
        // Four bytes a pixel, all 200: a 4 by 4 picture takes 64 bytes.
        image.rgba.assign(static_cast<size_t>(width) * height * 4, 200);
        ASSERT_TRUE(eng::ImageIO::savePng(image, (pictures_ / name).string()));
    }

    // The outfit the settings store holds on disk, empty when nothing was saved.
    static TextMap savedOutfit() {
        // Dropping the shared store makes the next shared() start anew, so the answer comes from
        // disk and not from values still in memory.
        WhyUserDefault::purgeShared();
        std::string text = WhyUserDefault::shared()->loadString(Player::kProfileKey);
        if (text.empty()) return {};
        BoPlayerModel saved;
        Player::readProfileText(saved, text);
        return saved.outfit;
    }

    Player* player = nullptr;

private:
    // Static because the suite-level functions have no fixture object to keep it in.
    static inline std::filesystem::path pictures_;
};
