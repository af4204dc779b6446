#include "core/StyleScores.h"

#include <array>
#include <string>

#include "core/BoPlayerModel.h"
#include "core/BoPoint.h"
#include "core/Saturating.h"
#include "core/TargetClassify.h"

namespace {

using ScoreField = int BoPlayerModel::*;
// In the order of kScoreColumns.
constexpr std::array<ScoreField, 7> kScoreFields = {
    &BoPlayerModel::styleTotal,  &BoPlayerModel::styleNoble,   &BoPlayerModel::styleSexy,   &BoPlayerModel::styleArt,
    &BoPlayerModel::styleSports, &BoPlayerModel::styleFashion, &BoPlayerModel::styleLeisure};

}  // namespace

void StyleScores::applyItem(BoPlayerModel& profile, const Table& rows, int number, bool remove) {
    if (number == 0) return;
    for (const TableRow& row : rows) {
        if (BoPoint::toInt(BoPoint::getFromMap(row, "number")) != number) continue;
        for (size_t i = 0; i < kScoreColumns.size(); ++i) {
            const std::string cell = BoPoint::getFromMap(row, kScoreColumns[i]);
            if (cell.empty()) continue;
            const int value = BoPoint::toInt(cell);
            int& field = profile.*kScoreFields[i];
            field = remove ? Saturating::subtract(field, value) : Saturating::add(field, value);
        }
        for (size_t i = 0; i < kScoreFields.size(); ++i) {
            int& field = profile.*kScoreFields[i];
            if (field < 0) field = 0;
            if (i > 0 && field > kStyleMax) field = kStyleMax;
        }
        return;
    }
}

// Summed afresh: running sums drift whenever a path puts an item on or takes one off without
// its values, and bounding them at every step makes them depend on the order of changes.
void StyleScores::recount(BoPlayerModel& profile, const std::vector<Table>& clothingTables) {
    for (ScoreField field : kScoreFields) profile.*field = 0;
    for (size_t slot = 0; slot < kOutfitSlotKeys.size(); ++slot) {
        const size_t table = static_cast<size_t>(outfitSlotCategory(slot) - 1);
        if (table >= clothingTables.size()) continue;
        const int number = BoPoint::toInt(BoPoint::getFromMap(profile.outfit, kOutfitSlotKeys[slot]));
        applyItem(profile, clothingTables[table], number, false);
    }
}

StyleScores::Six StyleScores::of(const BoPlayerModel& p) {
    return {p.styleNoble, p.styleSexy, p.styleArt, p.styleSports, p.styleFashion, p.styleLeisure};
}

std::string StyleScores::changeText(const Six& before, const Six& after) {
    std::string text;
    for (size_t i = 0; i < kNames.size(); ++i) {
        const int change = after[i] - before[i];
        if (change == 0) continue;
        text += (text.empty() ? "" : " ") + std::string(kNames[i]) + (change > 0 ? "+" : "") + std::to_string(change);
    }
    return text;
}
