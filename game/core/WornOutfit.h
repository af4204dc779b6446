#pragma once
#include <array>

#include "core/TargetClassify.h"
#include "core/TextTypes.h"

// What the heroine's figure shows of an outfit. A saved coat is never shown, the face always has
// its basic makeup, and a dress clears the slots it excludes: the figure's rebuild applies these
// rules to the saved slot numbers, and a loaded profile applies them to its outfit, so that the
// scores count what she is seen to wear.
class WornOutfit {
public:
    // Slot numbers in the order of kOutfitSlotKeys.
    using Slots = std::array<int, kOutfitSlotKeys.size()>;

    // The bands of dress numbers, which decide what a dress excludes.
    enum class DressBand { None, Short, Long, Under, Coat, Free };
    static DressBand dressBand(int number);

    static Slots slotsOf(const TextMap& outfit);
    static void applyRebuildRules(Slots& slots);
    // Writes the slots back as they are shown; true when any entry changed.
    static bool wear(TextMap& outfit);
};
