#pragma once
#include <array>
#include <cstddef>

// The category of a clothing or makeup item and of an outfit slot. Tables and scenes pass these
// as plain integers, so the values are fixed.
enum TargetClassify {
    kClassUnder = 1,
    kClassCoat = 2,
    kClassJacket = 3,
    kClassTrouser = 4,
    kClassSuit = 5,
    kClassSock = 6,
    kClassShoe = 7,
    kClassNeck = 8,
    kClassHand = 9,
    kClassBag = 10,
    kClassEar = 11,
    kClassGlass = 12,
    kClassHead = 13,
    kClassScarf = 14,
    kClassShadow = 15,
    kClassBrow = 16,
    kClassColored = 17,
    kClassEye = 18,
    kClassFace = 19,
    kClassLip = 20,
    kClassBody = 21,
    kClassHair = 22,
    kClassHandRight = 23,  // names the right-hand slot; no table
    kClassBagRight = 24,   // names the right-bag slot; no table
};

// The last category that has a clothing table.
inline constexpr int kClassLastTable = kClassHair;

// The makeup categories: drawn by the body model, put on through the face model.
inline constexpr bool isMakeupClass(int category) { return category >= kClassShadow && category <= kClassLip; }

// The outfit slot keys of the profile, in slot order.
inline constexpr std::array<const char*, 24> kOutfitSlotKeys = {
    "punderwear", "pcoat",      "pjacket",  "ptrouser",  "psuit", "psock",  "pshoe", "pneck",
    "phandLeft",  "phandRight", "pbagleft", "pbagRight", "pear",  "pglass", "phead", "pscarf",
    "pshadow",    "pbrow",      "pcolord",  "peye",      "pface", "plip",   "pbody", "phair"};

// The category whose table holds the item of outfit slot `slot` (an index of kOutfitSlotKeys).
inline constexpr int outfitSlotCategory(size_t slot) {
    if (slot <= 7) return static_cast<int>(slot) + kClassUnder;
    if (slot <= 9) return kClassHand;
    if (slot <= 11) return kClassBag;
    return static_cast<int>(slot) - 1;
}

// The score columns of the clothing tables, in the order they are applied.
inline constexpr std::array<const char*, 7> kScoreColumns = {"total",  "noble",   "sexy",   "art",
                                                             "sports", "fashion", "leisure"};
