#include "dressup/playerModelFace.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/StyleScores.h"
#include "eng/TextureCache.h"

namespace {

struct FaceLayer {
    const char* picture;  // "%d" is the slot's number
    int depth;
    bool zeroTest;  // number 0 takes the picture away
};

// By slot: shadow, brow, colored, eye, face, lip.
constexpr std::array<FaceLayer, playerModelFace::kSlotCount> kFaceLayers = {{
    {"shadow_%ds.png", 3, true},
    {"brow_%ds.png", 6, false},
    {"caihui_%ds.png", 5, true},
    {"eye_%ds.png", 4, false},
    {"face_%ds.png", 1, true},
    {"lip_%ds.png", 2, false},
}};

constexpr eng::Vec2 kLayerPosition{284, 602};
constexpr const char* kHairPicture = "hair_%ds.png";
// "pshadow" … "plip" follow one another in the outfit keys.
constexpr size_t kFirstFaceKey = 16;
// Both ends of the run are checked at compile time: a key inserted before "pshadow" would
// otherwise shift every number read and written here by one slot.
static_assert(std::string_view(kOutfitSlotKeys[kFirstFaceKey]) == "pshadow" &&
              std::string_view(kOutfitSlotKeys[kFirstFaceKey + 5]) == "plip");

// Slot 3 with number 12 gives "eye_12s.png".
std::string layerPicture(int slot, int number) {
    char name[64];
    std::snprintf(name, sizeof name, kFaceLayers[slot].picture, number);
    return name;
}

}  // namespace

playerModelFace* playerModelFace::newWithMap(TextMap outfit) {
    eng::Texture2D* face = eng::TextureCache::getInstance()->addImage(kFacePicture);
    if (!face) return nullptr;
    auto* model = new playerModelFace();
    // The player must be set before initWithMap, because the rebuild reads the profile through it.
    model->manager = GameManager::shareGameManager();
    model->player = model->manager->player;
    if (!model->initWithTexture(face, eng::Rect(eng::Vec2::ZERO, face->getContentSize())) ||
        !model->initWithMap(std::move(outfit))) {
        delete model;
        return nullptr;
    }
    model->autorelease();
    return model;
}

bool playerModelFace::initWithMap(TextMap outfit) {
    // RefreshClothes replaces this map at once with the profile's outfit, so the profile decides
    // what is shown.
    outfitMap_ = std::move(outfit);
    RefreshClothes();
    return true;
}

int playerModelFace::getSlotNumber(TargetClassify category) const {
    return isMakeupClass(category) ? slots_[slotOf(category)] : 0;
}

eng::Sprite* playerModelFace::getLayer(TargetClassify category) const {
    return isMakeupClass(category) ? layers_[slotOf(category)] : nullptr;
}

Table playerModelFace::initData(TargetClassify category) const {
    // A category is one ahead of its table's index; one outside the range yields an empty table
    // instead of a bad index.
    if (category < kClassUnder || category > kClassLastTable) return {};
    return player->boStoremodel.clothingTables[category - 1];
}

void playerModelFace::minusProperty(int number, TargetClassify category, bool remove) {
    StyleScores::applyItem(player->boPlayermodel, initData(category), number, remove);
}

void playerModelFace::RefreshClothes() {
    outfitMap_ = player->boPlayermodel.outfit;
    tryOnShown = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        slots_[slot] = BoPoint::toInt(BoPoint::getFromMap(outfitMap_, kOutfitSlotKeys[kFirstFaceKey + slot]));
        removeLayer(slot);
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slots_[slot] != 0) createLayer(slot);
    showHair();
}

void playerModelFace::showHair() {
    if (hairLayer_) removeChild(hairLayer_, true);
    char name[64];
    std::snprintf(name, sizeof name, kHairPicture, BoPoint::toInt(BoPoint::getFromMap(outfitMap_, "phair")));
    hairLayer_ = eng::Sprite::create(name);
    if (!hairLayer_) return;
    hairLayer_->setPosition(kLayerPosition);
    addChild(hairLayer_, kHairDepth);
}

void playerModelFace::dressSomeFace(int number, TargetClassify category, bool wear) {
    if (!isMakeupClass(category)) return;
    // A real change starts from what she wears: a try-on never reaches the saved outfit.
    if (wear && tryOnShown) RefreshClothes();
    // Set after the possible rebuild above, which clears it.
    if (!wear) tryOnShown = true;
    const int slot = slotOf(category);
    slots_[slot] = number;

    if (kFaceLayers[slot].zeroTest && number == 0) {
        removeLayer(slot);
    } else if (layers_[slot]) {
        // A picture that does not load leaves the old one on.
        const std::string picture = layerPicture(slot, number);
        if (eng::TextureCache::getInstance()->addImage(picture)) layers_[slot]->setTexture(picture);
    } else {
        createLayer(slot);
    }
    // All six slots are written, not just the changed one, which is why a try-on in another slot
    // had to be undone first.
    if (wear) writeOutfit();
}

void playerModelFace::createLayer(int slot) {
    eng::Sprite* layer = eng::Sprite::create(layerPicture(slot, slots_[slot]));
    if (!layer) return;
    layer->setPosition(kLayerPosition);
    addChild(layer, kFaceLayers[slot].depth);
    layers_[slot] = layer;
}

void playerModelFace::removeLayer(int slot) {
    if (!layers_[slot]) return;
    removeChild(layers_[slot], true);
    layers_[slot] = nullptr;
}

void playerModelFace::writeOutfit() {
    TextMap& outfit = player->boPlayermodel.outfit;
    for (int slot = 0; slot < kSlotCount; ++slot)
        outfit[kOutfitSlotKeys[kFirstFaceKey + slot]] = std::to_string(slots_[slot]);
    // The recount comes between the new numbers and the save, so the stored scores match the
    // stored outfit.
    StyleScores::recount(player->boPlayermodel, player->boStoremodel.clothingTables);
    player->saveProfile();
}
