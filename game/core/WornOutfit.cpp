#include "core/WornOutfit.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/BoPoint.h"

namespace {

constexpr size_t slot(std::string_view key) {
    for (size_t i = 0; i < kOutfitSlotKeys.size(); ++i)
        if (kOutfitSlotKeys[i] == key) return i;
    return kOutfitSlotKeys.size();
}

constexpr size_t kUnder = slot("punderwear"), kCoat = slot("pcoat"), kJacket = slot("pjacket"),
                 kTrouser = slot("ptrouser"), kSuit = slot("psuit"), kSock = slot("psock"), kShoe = slot("pshoe");
constexpr size_t kBasicMakeup[] = {slot("pshadow"), slot("pbrow"), slot("peye"), slot("plip")};

}  // namespace

WornOutfit::DressBand WornOutfit::dressBand(int number) {
    if (number == 0) return DressBand::None;
    if (number <= 99) return DressBand::Short;
    if (number >= 101 && number <= 199) return DressBand::Long;
    if ((number >= 201 && number <= 299) || (number >= 301 && number <= 399)) return DressBand::Under;
    if (number >= 401 && number <= 499) return DressBand::Coat;
    return DressBand::Free;
}

WornOutfit::Slots WornOutfit::slotsOf(const TextMap& outfit) {
    Slots slots{};
    for (size_t i = 0; i < kOutfitSlotKeys.size(); ++i)
        slots[i] = BoPoint::toInt(BoPoint::getFromMap(outfit, kOutfitSlotKeys[i]));
    return slots;
}

void WornOutfit::applyRebuildRules(Slots& slots) {
    slots[kCoat] = 0;
    for (size_t makeup : kBasicMakeup)
        if (slots[makeup] == 0) slots[makeup] = 1;
    std::vector<size_t> cleared;
    switch (dressBand(slots[kSuit])) {
        case DressBand::Short:
        case DressBand::Coat: cleared = {kJacket, kTrouser}; break;
        case DressBand::Long: cleared = {kJacket, kTrouser, kSock, kShoe, kUnder}; break;
        case DressBand::Under: cleared = {kUnder, kJacket, kTrouser}; break;
        case DressBand::None:
        case DressBand::Free: break;
    }
    for (size_t s : cleared) slots[s] = 0;
}

bool WornOutfit::wear(TextMap& outfit) {
    Slots slots = slotsOf(outfit);
    applyRebuildRules(slots);
    bool changed = false;
    for (size_t i = 0; i < kOutfitSlotKeys.size(); ++i) {
        std::string& entry = outfit[kOutfitSlotKeys[i]];
        const std::string shown = std::to_string(slots[i]);
        changed = changed || entry != shown;
        entry = shown;
    }
    return changed;
}
