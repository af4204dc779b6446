#pragma once
#include <array>

#include "core/TargetClassify.h"
#include "core/TextTypes.h"
#include "eng/Sprite.h"

class GameManager;
class Player;

// The heroine's face in close-up for the makeup scene: the six makeup slots over the bare face,
// at fixed depths, scored by the same rule as the body model; her own hair, pulled back off the
// face, over them.
class playerModelFace : public eng::Sprite {
public:
    static constexpr const char* kFacePicture = "playerFace.png";
    static constexpr int kSlotCount = 6;
    static constexpr int kHairDepth = 7;

    // Null when "playerFace.png" cannot be loaded.
    static playerModelFace* newWithMap(TextMap outfit);
    bool initWithMap(TextMap outfit);
    // Rebuilds the six layers from the profile's outfit; never writes the profile.
    void RefreshClothes();
    // With wear false only the picture and slot number change (a try-on); other categories are ignored.
    void dressSomeFace(int number, TargetClassify category, bool wear);
    void minusProperty(int number, TargetClassify category, bool remove);
    Table initData(TargetClassify category) const;

    int getSlotNumber(TargetClassify category) const;
    // The picture of a makeup slot, or null when it is not shown.
    eng::Sprite* getLayer(TargetClassify category) const;
    // Her hair ("hair_%ds.png" of the outfit's hair), or null when it has no close-up picture.
    eng::Sprite* getHairLayer() const { return hairLayer_; }
    const TextMap& getOutfitMap() const { return outfitMap_; }

private:
    playerModelFace() = default;

    static int slotOf(TargetClassify category) { return category - kClassShadow; }
    void createLayer(int slot);
    void removeLayer(int slot);
    void showHair();
    void writeOutfit();

    TextMap outfitMap_;
    std::array<int, kSlotCount> slots_{};
    std::array<eng::Sprite*, kSlotCount> layers_{};
    eng::Sprite* hairLayer_ = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    bool tryOnShown = false;  // an item shown since the last rebuild is not worn
};
