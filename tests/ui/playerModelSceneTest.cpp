/*
 * Dresses the heroine model in real pictures, runs it in a scene and checks by file name which
 * pictures are on screen, saving a screenshot of each result. SetUp() loads the tables and starts
 * a new game; show() writes the outfit changes into that profile, builds the model from it and
 * runs the scene; expectShown() then looks the pictures up. The profile has to be changed before
 * the build, because the model is built from its outfit map, and later changes go through
 * dressSomeCloth().
 */
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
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
        // Exactly one node must show each picture, so a doubled layer fails just like a missing
        // one.
        for (const std::string& picture : pictures)
            EXPECT_EQ(harness->findPicture(picture).size(), 1u) << picture;
    }

};

TEST_F(HeroineSceneTest, FullCasualOutfit) {
    playerModelSprite* model = show({{"punderwear", "2"}, {"pjacket", "2"}, {"ptrouser", "3"}, {"psock", "2"},
                                     {"pshoe", "2"}, {"pneck", "2"}, {"phandRight", "1"}, {"pbagRight", "1"},
                                     {"pear", "2"}, {"phead", "2"}, {"pshadow", "2"}, {"pbrow", "2"},
                                     {"pcolord", "1"}, {"peye", "2"}, {"pface", "1"}, {"plip", "2"},
                                     {"pbody", "1"}, {"phair", "3"}});
    ASSERT_TRUE(model);
    // player.png is the model's own picture, so these 21 names stand for only 20 children.
    expectShown({"player.png", "under_2.png", "cloth_2.png", "trouser_3.png", "sock_2.png", "shoe_2.png",
                 "neck_2.png", "hand_1.png", "bag_1.png", "ear_2.png", "head_2_a.png", "head_2_b.png",
                 "shadow_2.png", "brow_2.png", "caihui_1.png", "eye_2.png", "face_1.png", "lip_2.png",
                 "body_1.png", "hair_3_a.png", "hair_3_b.png"});
    // 20 item pictures and the closed eyes.
    EXPECT_EQ(model->getChildrenCount(), 21u);
    saveScreenshot("heroine-casual");
}

TEST_F(HeroineSceneTest, FullDressOutfitWithLeftHandAndBag) {
    playerModelSprite* model = show({{"psuit", "3"}, {"phandLeft", "101"}, {"pbagleft", "101"}, {"pear", "3"},
                                     {"pneck", "3"}, {"pshoe", "3"}, {"phair", "2"}, {"plip", "3"},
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

}  // namespace
