#pragma once
#include <string>

#include "eng/Geometry.h"

namespace eng {
class Node;
}  // namespace eng

// How an outing day and a phone task pay out on "bg_pop1.png": up to three stars crown the panel,
// the title sits under them, the amounts with their names below and the confirm button at the foot,
// all inside the panel's dashed border.
class ResultPanel {
public:
    static constexpr eng::Vec2 kTitlePlace{208, 234};
    static constexpr float kUpperRow = 175, kLowerRow = 131;
    // Experience above; gold and popularity side by side below.
    static constexpr eng::Vec2 kExperiencePlace{136, kUpperRow};
    static constexpr eng::Vec2 kGoldPlace{105, kLowerRow};
    static constexpr eng::Vec2 kPopularityPlace{289, kLowerRow};
    static constexpr eng::Vec2 kConfirmPlace{208, 66};
    static constexpr int kStarZ = 10;

    // The amount in the general digits, anchored at `place`, its name in front of it.
    static void addAmount(eng::Node* panel, const std::string& caption, int amount, const eng::Vec2& place,
                          const eng::Vec2& anchor);
    // Star i (from 0) appears big in the middle and settles into its place in the row.
    static void addStar(eng::Node* panel, int i);
};
