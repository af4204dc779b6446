#pragma once
#include <array>
#include <string>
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

    // The six styles as the game names them to the player, in the tables' order.
    static constexpr std::array<const char*, 6> kNames = {"高贵", "性感", "文艺", "运动", "时尚", "休闲"};
    using Six = std::array<int, 6>;
    static Six of(const BoPlayerModel& profile);
    // "高贵+5 时尚-2": the styles that differ, or empty when none does.
    static std::string changeText(const Six& before, const Six& after);
};
