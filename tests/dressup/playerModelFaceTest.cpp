#include <gtest/gtest.h>

#include <array>

#include "MakeUpFixture.h"
#include "eng/Scene.h"
#include "eng/TextureCache.h"

namespace {

using ScoreField = int BoPlayerModel::*;
constexpr std::array<std::pair<ScoreField, const char*>, 7> kScores = {{{&BoPlayerModel::styleTotal, "total"},
                                                                        {&BoPlayerModel::styleNoble, "noble"},
                                                                        {&BoPlayerModel::styleSexy, "sexy"},
                                                                        {&BoPlayerModel::styleArt, "art"},
                                                                        {&BoPlayerModel::styleSports, "sports"},
                                                                        {&BoPlayerModel::styleFashion, "fashion"},
                                                                        {&BoPlayerModel::styleLeisure, "leisure"}}};

}  // namespace

class playerModelFaceTest : public MakeUpFixture {
protected:
    // The model reads the outfit as it stands at this call, so entries a test adds must be in the
    // map beforehand.
    playerModelFace* showFace() {
        face = playerModelFace::newWithMap(player->boPlayermodel.outfit);
        EXPECT_NE(face, nullptr);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(face);
        harness->runScene(scene);
        return face;
    }

    // Sets scores that need not fit the outfit, so a later check can tell a fresh sum from a value
    // left alone.
    void setScores(int value) {
        for (auto [field, column] : kScores) player->boPlayermodel.*field = value;
    }

    playerModelFace* face = nullptr;
};

TEST_F(playerModelFaceTest, BuildsTheWornMakeupAtFixedDepths) {
    player->boPlayermodel.outfit["pcolord"] = "1";
    player->boPlayermodel.outfit["pface"] = "1";
    showFace();
    EXPECT_EQ(face->getTexture(), eng::TextureCache::getInstance()->getTextureForKey(playerModelFace::kFacePicture));
    struct Case {
        TargetClassify category;
        const char* picture;
        int depth;
    };
    for (Case c : {Case{kClassFace, "face_1s.png", 1},
                   {kClassLip, "lip_1s.png", 2},
                   {kClassShadow, "shadow_1s.png", 3},
                   {kClassEye, "eye_1s.png", 4},
                   {kClassColored, "caihui_1s.png", 5},
                   {kClassBrow, "brow_1s.png", 6}}) {
        eng::Sprite* layer = face->getLayer(c.category);
        ASSERT_NE(layer, nullptr) << c.picture;
        EXPECT_EQ(layer->getParent(), face);
        EXPECT_EQ(layer->getLocalZOrder(), c.depth) << c.picture;
        EXPECT_EQ(layer->getPosition(), eng::Vec2(284, 602)) << c.picture;
        EXPECT_TRUE(shows(c.picture)) << c.picture;
        EXPECT_EQ(face->getSlotNumber(c.category), 1);
    }
}

TEST_F(playerModelFaceTest, ShowsHerOwnHairPulledBackOverTheMakeup) {
    player->boPlayermodel.outfit["phair"] = "5";
    showFace();
    ASSERT_NE(face->getHairLayer(), nullptr);
    EXPECT_EQ(face->getHairLayer()->getPictureName(), "hair_5s.png");
    EXPECT_EQ(face->getHairLayer()->getLocalZOrder(), playerModelFace::kHairDepth);
    EXPECT_GT(playerModelFace::kHairDepth, face->getLayer(kClassBrow)->getLocalZOrder());
    EXPECT_EQ(face->getHairLayer()->getPosition(), eng::Vec2(284, 602));
    // A rebuild follows the hair she wears now, and keeps one hair picture.
    player->boPlayermodel.outfit["phair"] = "1";
    face->RefreshClothes();
    EXPECT_TRUE(shows("hair_1s.png"));
    EXPECT_FALSE(shows("hair_5s.png"));
}

TEST_F(playerModelFaceTest, NoModelWithoutTheFacePicture) {
    // Both steps are needed: the search path hides the file on disk, and clearing the key keeps a
    // texture loaded earlier from standing in for it.
    eng::FileUtils::getInstance().setSearchPaths({saveFolder().string()});
    eng::TextureCache::getInstance()->removeTextureForKey(playerModelFace::kFacePicture);
    EXPECT_EQ(playerModelFace::newWithMap(player->boPlayermodel.outfit), nullptr);
}

TEST_F(playerModelFaceTest, WearingTheLipSumsTheScoresOfWhatSheWearsAndSavesTheOutfit) {
    showFace();
    setScores(50);  // whatever they were, they become the sum of the outfit
    // If lips 1 and 3 had the same total, the sums below could not tell the new lip from the old
    // one.
    ASSERT_NE(score(kClassLip, 3, "total"), score(kClassLip, 1, "total"));
    face->dressSomeFace(3, kClassLip, true);
    for (auto [field, column] : kScores) {
        int worn = 0;
        // Adds up the outfit independently of the model: a slot index gives both the map key and
        // the category, and the text stored under the key gives the item number.
        for (size_t slot = 0; slot < kOutfitSlotKeys.size(); ++slot)
            worn += score(static_cast<TargetClassify>(outfitSlotCategory(slot)),
                          BoPoint::toInt(player->boPlayermodel.outfit.at(kOutfitSlotKeys[slot])), column);
        // A sum of 120 is expected as 120 in styleTotal but as 99 in the other scores.
        const int bounded = field == &BoPlayerModel::styleTotal ? worn : std::min(worn, 99);
        EXPECT_EQ(player->boPlayermodel.*field, bounded) << column;
    }
    EXPECT_TRUE(shows("lip_3s.png"));
    EXPECT_FALSE(shows("lip_1s.png"));
    EXPECT_EQ(face->getLayer(kClassLip)->getLocalZOrder(), 2);
    EXPECT_EQ(player->boPlayermodel.outfit.at("plip"), "3");
    // The save is read separately because a change can sit in memory without having been written.
    EXPECT_EQ(savedProfile().outfit.at("plip"), "3");
}

TEST_F(playerModelFaceTest, TheScoresStayWithinTheirBounds) {
    showFace();
    // Starts from both ends of the range. Code that added the difference between two lips to the
    // old score could pass 99 from here, or fall below 0 from the second start.
    setScores(99);
    face->dressSomeFace(3, kClassLip, true);
    for (auto [field, column] : kScores)
        if (field != &BoPlayerModel::styleTotal) { EXPECT_LE(player->boPlayermodel.*field, 99) << column; }
    setScores(0);
    face->dressSomeFace(1, kClassLip, true);
    for (auto [field, column] : kScores) EXPECT_GE(player->boPlayermodel.*field, 0) << column;
}

TEST_F(playerModelFaceTest, ATryOnChangesOnlyThePicture) {
    showFace();
    setScores(50);
    face->dressSomeFace(3, kClassLip, false);
    EXPECT_TRUE(shows("lip_3s.png"));
    // The slot number follows the picture and not the profile: it is 3 here while the outfit still
    // holds 1.
    EXPECT_EQ(face->getSlotNumber(kClassLip), 3);
    EXPECT_EQ(player->boPlayermodel.styleTotal, 50);
    EXPECT_EQ(player->boPlayermodel.outfit.at("plip"), "1");
    // A cancelled purchase rebuilds what the profile holds.
    face->RefreshClothes();
    EXPECT_TRUE(shows("lip_1s.png"));
    EXPECT_FALSE(shows("lip_3s.png"));
    EXPECT_EQ(face->getSlotNumber(kClassLip), 1);
}

TEST_F(playerModelFaceTest, NumberZeroRemovesOnlyTheSlotsWithAZeroTest) {
    player->boPlayermodel.outfit["pcolord"] = "1";
    player->boPlayermodel.outfit["pface"] = "1";
    showFace();
    for (TargetClassify removed : {kClassFace, kClassShadow, kClassColored}) {
        face->dressSomeFace(0, removed, false);
        EXPECT_EQ(face->getLayer(removed), nullptr) << removed;
    }
    for (auto [kept, picture] :
         {std::pair{kClassBrow, "brow_1s.png"}, {kClassEye, "eye_1s.png"}, {kClassLip, "lip_1s.png"}}) {
        face->dressSomeFace(0, kept, false);
        EXPECT_EQ(face->getSlotNumber(kept), 0);
        EXPECT_TRUE(shows(picture)) << picture;
    }
}

TEST_F(playerModelFaceTest, AnEmptySlotGetsItsLayerBackAtItsDepth) {
    showFace();
    // Makes sure that dressing has to create a layer here and cannot just change the picture of
    // one that exists.
    ASSERT_EQ(face->getLayer(kClassFace), nullptr);
    face->dressSomeFace(1, kClassFace, true);
    ASSERT_NE(face->getLayer(kClassFace), nullptr);
    EXPECT_EQ(face->getLayer(kClassFace)->getLocalZOrder(), 1);
    EXPECT_EQ(face->getLayer(kClassFace)->getPosition(), eng::Vec2(284, 602));
    EXPECT_EQ(player->boPlayermodel.outfit.at("pface"), "1");
}

TEST_F(playerModelFaceTest, AMissingPictureKeepsTheOldOneOtherCategoriesIgnored) {
    showFace();
    face->dressSomeFace(987, kClassEye, false);
    EXPECT_TRUE(shows("eye_1s.png"));
    // A copy, so it still holds the old entries if the call below changes the outfit. Trousers are
    // no face category, and even with the wearing flag set neither the outfit nor the total may
    // move.
    const TextMap before = player->boPlayermodel.outfit;
    const int total = player->boPlayermodel.styleTotal;
    face->dressSomeFace(2, kClassTrouser, true);
    EXPECT_EQ(player->boPlayermodel.outfit, before);
    EXPECT_EQ(player->boPlayermodel.styleTotal, total);
}

TEST_F(playerModelFaceTest, NothingIsSavedBeforeTheOpeningEnds) {
    player->boPlayermodel.tutorialDone = 0;
    showFace();
    face->dressSomeFace(3, kClassLip, true);
    EXPECT_EQ(player->boPlayermodel.outfit.at("plip"), "3");
    // Uses the index operator because the saved outfit may have no lip entry; the comparison is
    // then made with an empty string, where at() would throw.
    EXPECT_NE(savedProfile().outfit["plip"], "3");
}
