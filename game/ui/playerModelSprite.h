#pragma once
#include <array>
#include <string>

#include "core/StyleScores.h"
#include "core/TargetClassify.h"
#include "core/TextTypes.h"
#include "eng/Sprite.h"

class GameManager;
class Player;

// The heroine as a stack of pictures over the bare body: one layer per worn item, at the depth of
// the item's row. The one place where clothes go on and come off; each real change writes the
// outfit and sums the style scores of what is worn.
class playerModelSprite : public eng::Sprite {
public:
    // Null when "player.png" cannot be loaded.
    static playerModelSprite* newWithMap(TextMap outfit);
    // Decodes ahead the pictures she wears in `outfit` (see SceneKit::prefetch).
    static void prefetch(const TextMap& outfit);
    static constexpr const char* kBodyPicture = "player.png";
    bool initWithMap(TextMap outfit);
    // Rebuilds every layer from the profile's outfit; never writes the profile.
    void RefreshClothes();
    // With wear false only the pictures and slot numbers change (a try-on).
    void dressSomeCloth(int number, TargetClassify category, bool wear);
    // The style scores of what the model shows, try-ons included.
    StyleScores::Six shownScores() const;
    void minusProperty(int number, TargetClassify category, bool remove);
    int theGoodsZorder(TargetClassify category, int number, bool front) const;
    Table initData(TargetClassify category) const;

    int getSlotNumber(const std::string& slotKey) const;
    const TextMap& getOutfitMap() const { return outfitMap_; }

    static constexpr int kClosedEyeDepth = 0;

private:
    enum Slot {
        kSlotUnder,
        kSlotCoat,
        kSlotJacket,
        kSlotTrouser,
        kSlotSuit,
        kSlotSock,
        kSlotShoe,
        kSlotNeck,
        kSlotHandLeft,
        kSlotHandRight,
        kSlotBagLeft,
        kSlotBagRight,
        kSlotEar,
        kSlotGlass,
        kSlotHead,
        kSlotScarf,
        kSlotShadow,
        kSlotBrow,
        kSlotColored,
        kSlotEye,
        kSlotFace,
        kSlotLip,
        kSlotBody,
        kSlotHair,
        kSlotCount
    };
    // In the order a rebuild creates them.
    enum LayerId {
        kUnder,
        kCoat,
        kJacket,
        kTrouser,
        kDressFront,
        kDressBack,
        kSock,
        kShoe,
        kNeck,
        kHandLeft,
        kHandRight,
        kBagLeft,
        kBagRight,
        kEar,
        kGlass,
        kHeadFront,
        kHeadBack,
        kScarf,
        kShadow,
        kBrow,
        kColored,
        kEye,
        kFace,
        kLip,
        kBody,
        kHairBack,
        kHairFront,
        kLayerCount
    };
    struct LayerInfo {
        Slot slot;
        TargetClassify category;  // whose table gives the depth
        const char* picture;      // "%d" is the slot's number
        eng::Vec2 position;
        bool front;
    };
    static const std::array<LayerInfo, kLayerCount> kLayers;

    playerModelSprite() = default;

    const Table& rowsOf(int category) const;
    static Slot slotFor(TargetClassify category, int number);
    int layerDepth(LayerId id) const;
    std::string layerPicture(LayerId id) const;
    // The picture of a layer for the slot's item number, with `head` the head ornament worn.
    static std::string pictureOf(LayerId id, int number, int head);

    void applyExclusion(TargetClassify category, int number);
    void applyDressExclusion(int dressNumber);
    void updateSlotLayers(Slot slot, TargetClassify category);
    bool showLayer(LayerId id, bool keepDepth = false);
    void createLayer(LayerId id, const std::string& picture, int depth);
    void removeLayer(LayerId id);
    void takeOff(LayerId id);
    void takeDressOff();
    void restoreDefaultUnder(bool backPicture);
    void writeOutfit();
    void startBlinking();
    void setEyesClosed(bool closed);

    TextMap outfitMap_;
    std::array<int, kSlotCount> slots_{};
    std::array<eng::Sprite*, kLayerCount> layers_{};
    eng::Sprite* closedEyeLayer = nullptr;
    bool tryOnShown = false;  // an item shown since the last rebuild is not worn
    GameManager* manager = nullptr;
    Player* player = nullptr;
};
