#include "ui/playerModelSprite.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/StyleScores.h"
#include "core/WornOutfit.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/RepeatForever.h"
#include "eng/Sequence.h"
#include "eng/TextureCache.h"

namespace {

using DressBand = WornOutfit::DressBand;

// Under, hair and the makeup slots keep their picture when asked for item 0.
bool hasZeroTest(TargetClassify category) {
    return category != kClassUnder && category != kClassHair && !isMakeupClass(category);
}

constexpr const char* kClosedEyePicture = "eyeclosed.png";
// A hairstyle with bows of its own has a front picture without them, for a head ornament to take
// their place.
constexpr const char* kHairUnderHeadPicture = "hair_%d_a_head.png";
constexpr eng::Vec2 kFacePosition{328, 798};

}  // namespace

// Indexed by LayerId, so the rows must stay in the order of that enum. Dress, head and hair have
// two rows on one slot; the last field tells the front picture from the back one and selects which
// half of the item's "order" gives the depth. Each picture pattern takes exactly one number.
const std::array<playerModelSprite::LayerInfo, playerModelSprite::kLayerCount> playerModelSprite::kLayers = {{
    {kSlotUnder, kClassUnder, "under_%d.png", {333, 408}, true},
    {kSlotCoat, kClassCoat, "coat_%d.png", {337, 456}, true},
    {kSlotJacket, kClassJacket, "cloth_%d.png", {337, 456}, true},
    {kSlotTrouser, kClassTrouser, "trouser_%d.png", {354, 409}, true},
    {kSlotSuit, kClassSuit, "dress_%d_a.png", {333, 408}, true},
    {kSlotSuit, kClassSuit, "dress_%d_b.png", {333, 408}, false},
    {kSlotSock, kClassSock, "sock_%d.png", {354, 409}, true},
    {kSlotShoe, kClassShoe, "shoe_%d.png", {348, 268}, true},
    {kSlotNeck, kClassNeck, "neck_%d.png", {341, 658}, true},
    {kSlotHandLeft, kClassHand, "hand_%d.png", {1, 1}, true},
    {kSlotHandRight, kClassHand, "hand_%d.png", {410, 549}, true},
    {kSlotBagLeft, kClassBag, "bag_%d.png", {378, 406}, true},
    {kSlotBagRight, kClassBag, "bag_%d.png", {378, 406}, true},
    {kSlotEar, kClassEar, "ear_%d.png", {337, 755}, true},
    {kSlotGlass, kClassGlass, "glass_%d.png", {337, 755}, true},
    {kSlotHead, kClassHead, "head_%d_a.png", {332, 831}, true},
    {kSlotHead, kClassHead, "head_%d_b.png", {332, 831}, false},
    {kSlotScarf, kClassScarf, "scarf_%d.png", {332, 618}, true},
    {kSlotShadow, kClassShadow, "shadow_%d.png", kFacePosition, true},
    {kSlotBrow, kClassBrow, "brow_%d.png", kFacePosition, true},
    {kSlotColored, kClassColored, "caihui_%d.png", kFacePosition, true},
    {kSlotEye, kClassEye, "eye_%d.png", kFacePosition, true},
    {kSlotFace, kClassFace, "face_%d.png", kFacePosition, true},
    {kSlotLip, kClassLip, "lip_%d.png", kFacePosition, true},
    {kSlotBody, kClassBody, "body_%d.png", {337, 456}, true},
    {kSlotHair, kClassHair, "hair_%d_b.png", {308, 554}, false},
    {kSlotHair, kClassHair, "hair_%d_a.png", {326, 710}, true},
}};

playerModelSprite* playerModelSprite::newWithMap(TextMap outfit) {
    eng::Texture2D* body = eng::TextureCache::getInstance()->addImage(kBodyPicture);
    if (!body) {
        eng::Sprite::reportMissingPicture(kBodyPicture);
        return nullptr;
    }
    auto* model = new playerModelSprite();
    model->manager = GameManager::shareGameManager();
    model->player = model->manager->player;
    if (!model->initWithTexture(body, eng::Rect(eng::Vec2::ZERO, body->getContentSize())) ||
        !model->initWithMap(std::move(outfit))) {
        delete model;
        return nullptr;
    }
    model->autorelease();
    return model;
}

bool playerModelSprite::initWithMap(TextMap outfit) {
    outfitMap_ = std::move(outfit);
    RefreshClothes();
    return true;
}

void playerModelSprite::prefetch(const TextMap& outfit) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    cache->prefetch(kBodyPicture);
    // The title decodes the hub ahead before the profile is read: only the body is known then.
    if (outfit.empty()) return;
    const int head = BoPoint::toInt(BoPoint::getFromMap(outfit, kOutfitSlotKeys[kSlotHead]));
    for (int i = 0; i < kLayerCount; ++i) {
        const LayerId id = static_cast<LayerId>(i);
        const int number = BoPoint::toInt(BoPoint::getFromMap(outfit, kOutfitSlotKeys[kLayers[id].slot]));
        if (number != 0) cache->prefetch(pictureOf(id, number, head));
    }
}

int playerModelSprite::getSlotNumber(const std::string& slotKey) const {
    for (size_t i = 0; i < kOutfitSlotKeys.size(); ++i)
        if (slotKey == kOutfitSlotKeys[i]) return slots_[i];
    // An unknown key gives 0, the same answer as an empty slot; only the log tells them apart.
    eng::logWarning("playerModelSprite: no slot %s", slotKey.c_str());
    return 0;
}

// ---- tables ---------------------------------------------------------------------------------

const Table& playerModelSprite::rowsOf(int category) const {
    // Static, because the function returns a reference that must outlive the call. Categories
    // outside the tables get this empty table, so lookups find no row instead of indexing out of
    // range.
    static const Table kNoRows;
    if (category < kClassUnder || category > kClassLastTable) return kNoRows;
    return player->boStoremodel.clothingTables[category - 1];
}

Table playerModelSprite::initData(TargetClassify category) const { return rowsOf(category); }

// Reads the depth from the item's "order" field, "front|back": with "12|-3" the front picture gets
// 12 and the back one -3. A missing back half or an unknown number gives 0. The loop does not stop
// at a match, so the last row with the number decides.
int playerModelSprite::theGoodsZorder(TargetClassify category, int number, bool front) const {
    int depth = 0;
    for (const TableRow& row : rowsOf(category)) {
        if (BoPoint::toInt(BoPoint::getFromMap(row, "number")) != number) continue;
        TextList pieces = BoPoint::split(BoPoint::getFromMap(row, "order"), "|");
        if (front)
            depth = BoPoint::toInt(pieces[0]);
        else
            depth = pieces.size() > 1 ? BoPoint::toInt(pieces[1]) : 0;
    }
    return depth;
}

void playerModelSprite::minusProperty(int number, TargetClassify category, bool remove) {
    StyleScores::applyItem(player->boPlayermodel, rowsOf(category), number, remove);
}

// ---- dressing -------------------------------------------------------------------------------

playerModelSprite::Slot playerModelSprite::slotFor(TargetClassify category, int number) {
    // Above 100 is left, the rest right. Item 0 therefore lands on the right slot, and since
    // dressSomeCloth also takes off the opposite side, asking for 0 empties both hands; bags work
    // the same way.
    if (category == kClassHand) return number > 100 ? kSlotHandLeft : kSlotHandRight;
    if (category == kClassBag) return number > 100 ? kSlotBagLeft : kSlotBagRight;
    // Categories count from 1 and slots from 0. Hand and bag each fill two slots, so the
    // categories after them sit two further on: minus 1 becomes plus 1.
    if (category <= kClassNeck) return static_cast<Slot>(category - 1);
    return static_cast<Slot>(category + 1);
}

void playerModelSprite::dressSomeCloth(int number, TargetClassify category, bool wear) {
    if (category < kClassUnder || category > kClassLastTable) {
        eng::logWarning("playerModelSprite: cannot dress category %d", category);
        return;
    }
    // A real change starts from what she wears: a try-on of an item she does not own never
    // reaches the saved outfit.
    if (wear && tryOnShown) RefreshClothes();
    if (!wear) tryOnShown = true;
    Slot slot = slotFor(category, number);
    // A hand (bag) item goes on one side only: the other side comes off first.
    if (slot == kSlotHandLeft) takeOff(kHandRight);
    if (slot == kSlotHandRight) takeOff(kHandLeft);
    if (slot == kSlotBagLeft) takeOff(kBagRight);
    if (slot == kSlotBagRight) takeOff(kBagLeft);

    slots_[slot] = number;
    applyExclusion(category, number);
    updateSlotLayers(slot, category);
    // The hair's own bows come and go with the head ornament.
    if (category == kClassHead && layers_[kHairFront]) showLayer(kHairFront);
    if (wear) writeOutfit();
}

void playerModelSprite::applyExclusion(TargetClassify category, int number) {
    const int dress = slots_[kSlotSuit];
    const DressBand band = WornOutfit::dressBand(dress);
    switch (category) {
        case kClassUnder:
            if (band == DressBand::Under) takeDressOff();
            break;
        case kClassCoat:
            if (number != 0 && (band == DressBand::Long || band == DressBand::Coat)) {
                takeDressOff();
                restoreDefaultUnder(false);
            }
            break;
        case kClassJacket:
        case kClassTrouser:
            if (number != 0 && dress != 0) {
                takeDressOff();
                restoreDefaultUnder(category == kClassTrouser);
            }
            break;
        case kClassSuit: applyDressExclusion(number); break;
        case kClassSock:
        case kClassShoe:
            if (number != 0 && band == DressBand::Long) {
                takeDressOff();
                restoreDefaultUnder(false);
            }
            break;
        default: break;
    }
}

void playerModelSprite::applyDressExclusion(int dressNumber) {
    switch (WornOutfit::dressBand(dressNumber)) {
        case DressBand::Short:
            takeOff(kJacket);
            takeOff(kTrouser);
            break;
        case DressBand::Long:
            for (LayerId id : {kUnder, kJacket, kTrouser, kCoat, kSock, kShoe}) takeOff(id);
            break;
        case DressBand::Under:
            for (LayerId id : {kJacket, kTrouser, kUnder}) takeOff(id);
            break;
        case DressBand::Coat:
            for (LayerId id : {kJacket, kTrouser, kCoat}) takeOff(id);
            break;
        case DressBand::None:
        case DressBand::Free: break;
    }
}

void playerModelSprite::takeOff(LayerId id) {
    if (!layers_[id]) return;
    slots_[kLayers[id].slot] = 0;
    removeLayer(id);
}

// Front and back share one slot, so both pictures have to go with the number. Either may be
// absent, which removeLayer accepts.
void playerModelSprite::takeDressOff() {
    slots_[kSlotSuit] = 0;
    removeLayer(kDressFront);
    removeLayer(kDressBack);
}

// Under item 1 comes back when a dress that replaced the under comes off.
void playerModelSprite::restoreDefaultUnder(bool backPicture) {
    if (layers_[kUnder]) return;
    slots_[kSlotUnder] = 1;
    createLayer(kUnder, backPicture ? "under_1_b.png" : "under_1.png", theGoodsZorder(kClassUnder, 1, !backPicture));
}

// Brings all pictures of one slot in line with its number, so a dress updates both its front and
// its back row.
void playerModelSprite::updateSlotLayers(Slot slot, TargetClassify category) {
    const bool empty = hasZeroTest(category) && slots_[slot] == 0;
    for (int i = 0; i < kLayerCount; ++i) {
        const LayerId id = static_cast<LayerId>(i);
        if (kLayers[id].slot != slot) continue;
        if (empty) {
            removeLayer(id);
            continue;
        }
        // The hair back keeps its depth when swapped; a back (or hair) picture that is missing
        // for the new number must not leave the old item's picture behind.
        const bool loaded = showLayer(id, id == kHairBack);
        if (!loaded && (!kLayers[id].front || category == kClassHair)) removeLayer(id);
    }
}

// Returns whether the picture for the current number is now on show. On false an existing sprite
// is still there with its earlier texture, and the caller decides whether it may stay.
bool playerModelSprite::showLayer(LayerId id, bool keepDepth) {
    const std::string picture = layerPicture(id);
    eng::Sprite* layer = layers_[id];
    if (!layer) {
        createLayer(id, picture, layerDepth(id));
        return layers_[id] != nullptr;
    }
    if (!layer->setTexture(picture)) return false;
    if (!keepDepth) reorderChild(layer, layerDepth(id));
    return true;
}

// Expects layers_[id] to be null: an earlier sprite would stay a child with nothing left pointing
// to it. If the picture cannot be loaded the entry stays null, which means "not shown" throughout.
void playerModelSprite::createLayer(LayerId id, const std::string& picture, int depth) {
    eng::Sprite* layer = eng::Sprite::create(picture);
    if (!layer) return;
    layer->setPosition(kLayers[id].position);
    addChild(layer, depth);
    layers_[id] = layer;
}

void playerModelSprite::removeLayer(LayerId id) {
    if (!layers_[id]) return;
    removeChild(layers_[id], true);
    // The parent's release may destroy the sprite, so the pointer must not survive it.
    layers_[id] = nullptr;
}

int playerModelSprite::layerDepth(LayerId id) const {
    const LayerInfo& info = kLayers[id];
    return theGoodsZorder(info.category, slots_[info.slot], info.front);
}

std::string playerModelSprite::layerPicture(LayerId id) const {
    return pictureOf(id, slots_[kLayers[id].slot], slots_[kSlotHead]);
}

std::string playerModelSprite::pictureOf(LayerId id, int number, int head) {
    char name[64];
    if (id == kHairFront && head != 0) {
        std::snprintf(name, sizeof name, kHairUnderHeadPicture, number);
        if (eng::FileUtils::getInstance().isFileExist(name)) return name;
    }
    std::snprintf(name, sizeof name, kLayers[id].picture, number);
    return name;
}

StyleScores::Six playerModelSprite::shownScores() const {
    BoPlayerModel shown = player->boPlayermodel;
    for (size_t i = 0; i < kOutfitSlotKeys.size(); ++i) shown.outfit[kOutfitSlotKeys[i]] = std::to_string(slots_[i]);
    StyleScores::recount(shown, player->boStoremodel.clothingTables);
    return StyleScores::of(shown);
}

void playerModelSprite::writeOutfit() {
    TextMap& outfit = player->boPlayermodel.outfit;
    // Position i in kOutfitSlotKeys names slot i; the same pairing is used when reading the outfit
    // back, so keys and slots must keep one order. The outfit is filled before recount, which is
    // handed that same model.
    for (size_t i = 0; i < kOutfitSlotKeys.size(); ++i) outfit[kOutfitSlotKeys[i]] = std::to_string(slots_[i]);
    StyleScores::recount(player->boPlayermodel, player->boStoremodel.clothingTables);
    player->saveProfile();
}

// ---- rebuilding -----------------------------------------------------------------------------

void playerModelSprite::RefreshClothes() {
    outfitMap_ = player->boPlayermodel.outfit;
    tryOnShown = false;
    stopAllActions();
    slots_ = WornOutfit::slotsOf(outfitMap_);
    WornOutfit::applyRebuildRules(slots_);

    for (int i = 0; i < kLayerCount; ++i) removeLayer(static_cast<LayerId>(i));
    for (int i = 0; i < kLayerCount; ++i) {
        const LayerId id = static_cast<LayerId>(i);
        if (slots_[kLayers[id].slot] != 0) createLayer(id, layerPicture(id), layerDepth(id));
    }

    if (closedEyeLayer) removeChild(closedEyeLayer, true);
    closedEyeLayer = eng::Sprite::create(kClosedEyePicture);
    if (closedEyeLayer) {
        closedEyeLayer->setPosition(kFacePosition);
        closedEyeLayer->setOpacity(0);
        addChild(closedEyeLayer, kClosedEyeDepth);
    }
    startBlinking();
}

// One round lasts 8.34 seconds: a single blink after 3 seconds, then 5 seconds later two quick
// ones. The callbacks capture this, which holds because the action runs on this very sprite.
void playerModelSprite::startBlinking() {
    auto closed = [this] { setEyesClosed(true); };
    auto open = [this] { setEyesClosed(false); };
    auto* blink = eng::Sequence::create(
        eng::DelayTime::create(3), eng::CallFunc::create(closed), eng::DelayTime::create(0.1f),
        eng::CallFunc::create(open), eng::DelayTime::create(5), eng::CallFunc::create(closed),
        eng::DelayTime::create(0.08f), eng::CallFunc::create(open), eng::DelayTime::create(0.08f),
        eng::CallFunc::create(closed), eng::DelayTime::create(0.08f), eng::CallFunc::create(open));
    runAction(eng::RepeatForever::create(blink));
}

// Looks up the eye layer at each call, so an eye picture swapped between blinks is handled too.
// Either sprite may be missing.
void playerModelSprite::setEyesClosed(bool closed) {
    if (closedEyeLayer) closedEyeLayer->setOpacity(closed ? 255 : 0);
    if (layers_[kEye]) layers_[kEye]->setVisible(!closed);
}
