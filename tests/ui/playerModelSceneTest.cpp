#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "ui/playerModelSprite.h"

namespace {

// The heroine as the player sees her, dressed from the real content pack.
class HeroineSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        player = GameManager::shareGameManager()->player;
        player->loadAllCSV();
        player->newGameFile();
    }

    // Slots missing from changes keep the new game's numbers, so show({}) gives the starting
    // outfit. A failed build is recorded and returns null, so callers assert on the result before
    // using it.
    playerModelSprite* show(const TextMap& changes) {
        for (const auto& [key, number] : changes) player->boPlayermodel.outfit[key] = number;
        eng::Scene* scene = eng::Scene::create();
        // The room is only a backdrop: without its picture the test goes on.
        if (eng::Sprite* room = eng::Sprite::create("bg_1.jpg")) {
            room->setPosition(320, 568);
            scene->addChild(room);
        }
        playerModelSprite* model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
        EXPECT_NE(model, nullptr);
        if (!model) return nullptr;
        model->setPosition(320, 560);
        scene->addChild(model);
        harness->runScene(scene);
        // The first blink comes at 3 s, so after 0.6 s the screenshot still shows open eyes.
        harness->advance(0.6);
        return model;
    }

    void expectShown(const std::vector<std::string>& pictures) const {
        for (const std::string& picture : pictures) EXPECT_EQ(harness->findPicture(picture).size(), 1u) << picture;
    }
};

TEST_F(HeroineSceneTest, FullCasualOutfit) {
    playerModelSprite* model = show({{"punderwear", "2"},
                                     {"pjacket", "2"},
                                     {"ptrouser", "3"},
                                     {"psock", "2"},
                                     {"pshoe", "2"},
                                     {"pneck", "2"},
                                     {"phandRight", "1"},
                                     {"pbagRight", "1"},
                                     {"pear", "2"},
                                     {"phead", "2"},
                                     {"pshadow", "2"},
                                     {"pbrow", "2"},
                                     {"pcolord", "1"},
                                     {"peye", "2"},
                                     {"pface", "1"},
                                     {"plip", "2"},
                                     {"pbody", "1"},
                                     {"phair", "3"}});
    ASSERT_TRUE(model);
    expectShown({"player.png",   "under_2.png",  "cloth_2.png",  "trouser_3.png", "sock_2.png",   "shoe_2.png",
                 "neck_2.png",   "hand_1.png",   "bag_1.png",    "ear_2.png",     "head_2_a.png", "head_2_b.png",
                 "shadow_2.png", "brow_2.png",   "caihui_1.png", "eye_2.png",     "face_1.png",   "lip_2.png",
                 "body_1.png",   "hair_3_a.png", "hair_3_b.png"});
    // 20 item pictures and the closed eyes.
    EXPECT_EQ(model->getChildrenCount(), 21u);
    saveScreenshot("heroine-casual");
}

TEST_F(HeroineSceneTest, FullDressOutfitWithLeftHandAndBag) {
    playerModelSprite* model = show({{"psuit", "3"},
                                     {"phandLeft", "101"},
                                     {"pbagleft", "101"},
                                     {"pear", "3"},
                                     {"pneck", "3"},
                                     {"pshoe", "3"},
                                     {"phair", "2"},
                                     {"plip", "3"},
                                     {"peye", "3"}});
    ASSERT_TRUE(model);
    expectShown({"dress_3_a.png", "dress_3_b.png", "hand_101.png", "bag_101.png", "ear_3.png", "neck_3.png",
                 "shoe_3.png", "under_4.png", "hair_2_a.png", "hair_2_b.png"});
    EXPECT_TRUE(harness->findPicture("cloth_6.png").empty());
    EXPECT_TRUE(harness->findPicture("trouser_1.png").empty());
    saveScreenshot("heroine-dress");
}

TEST_F(HeroineSceneTest, PuttingOnADressOverTheCasualOutfit) {
    playerModelSprite* model = show({});
    ASSERT_TRUE(model);
    expectShown({"cloth_6.png", "trouser_1.png", "under_4.png"});
    // Passing false tries the dress on; it still has to clear the jacket, trouser, underwear and
    // shoes from the model.
    model->dressSomeCloth(103, kClassSuit, false);
    harness->step();
    expectShown({"dress_103_a.png", "dress_103_b.png"});
    for (const char* gone : {"cloth_6.png", "trouser_1.png", "under_4.png", "shoe_6.png"})
        EXPECT_TRUE(harness->findPicture(gone).empty()) << gone;
    saveScreenshot("heroine-dress103-tried-on");
}

// A store that kept a coat and the clothes a dress excludes: after the load the outfit holds only
// what the figure shows, the next save writes that, and the scores are the sum of those items.
TEST_F(HeroineSceneTest, ALoadedOutfitCountsWhatTheFigureShows) {
    const std::string stale[][2] = {{"pcoat", "1"}, {"pjacket", "6"},    {"ptrouser", "1"}, {"psock", "3"},
                                    {"pshoe", "6"}, {"punderwear", "4"}, {"pshadow", "0"}};
    const std::pair<const char*, std::vector<std::string>> dresses[] = {
        {"0", {}},
        {"78", {"pjacket", "ptrouser"}},
        {"105", {"pjacket", "ptrouser", "psock", "pshoe", "punderwear"}},
        {"305", {"punderwear", "pjacket", "ptrouser"}},
        {"405", {"pjacket", "ptrouser"}},
        {"1000", {}},
    };
    for (const auto& [dress, cleared] : dresses) {
        BoPlayerModel& p = player->boPlayermodel;
        player->newGameFile();
        p.tutorialDone = 1;
        for (const auto& [key, number] : stale) p.outfit[key] = number;
        p.outfit["psuit"] = dress;
        ASSERT_TRUE(player->saveProfile());
        WhyUserDefault::purgeShared();
        p = BoPlayerModel{};
        player->loadProfile();
        playerModelSprite* model = show({});
        ASSERT_TRUE(model);
        int total = 0;
        for (size_t slot = 0; slot < kOutfitSlotKeys.size(); ++slot) {
            const std::string key = kOutfitSlotKeys[slot];
            EXPECT_EQ(p.outfit[key], std::to_string(model->getSlotNumber(key))) << "dress " << dress << ", " << key;
            for (const TableRow& row : player->boStoremodel.clothingTables[outfitSlotCategory(slot) - 1])
                if (row.at("number") == p.outfit[key] && row.count("total"))
                    total += std::atoi(row.at("total").c_str());
        }
        EXPECT_EQ(p.outfit["pcoat"], "0") << dress;
        EXPECT_EQ(p.outfit["pshadow"], "1") << dress;
        for (const std::string& key : cleared) EXPECT_EQ(p.outfit[key], "0") << "dress " << dress << ", " << key;
        if (cleared.empty()) EXPECT_EQ(p.outfit["pjacket"], "6") << dress;
        EXPECT_EQ(p.styleTotal, total) << "dress " << dress;
        ASSERT_TRUE(player->saveProfile());
        const std::string saved = WhyUserDefault::shared()->loadString(Player::kProfileKey);
        EXPECT_NE(saved.find("pcoat/0"), std::string::npos) << saved;
        EXPECT_NE(saved.find("psuit/" + std::string(dress)), std::string::npos) << saved;
    }
}

}  // namespace
