#pragma once
#include <vector>

#include "core/TextTypes.h"

struct BoPlayerModel;

// The seven style scores of the profile: what the worn items' table rows add up to, each of the
// six styles kept within 0 to 99 and the total at least 0.
class StyleScores {
public:
    // Adds (or removes) the values of item `number`, found in `rows`, then bounds the scores.
    static void applyItem(BoPlayerModel& profile, const Table& rows, int number, bool remove);
    // Sets the scores to the bounded sum of the items the profile's outfit holds.
    static void recount(BoPlayerModel& profile, const std::vector<Table>& clothingTables);

    static constexpr int kStyleMax = 99;
};
