#pragma once
#include <string>

#include "eng/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// How an outing day and a phone task pay out: a panel roomier than the notices' own, its stars in a
// row centred at its top, the title under them, the amounts with their names below and the confirm
// button at the foot, all inside the panel's dashed border.
class ResultPanel {
public:
    static constexpr const char* kPicture = "bg_result.png";
    static constexpr eng::Vec2 kTitlePlace{230, 290};
    static constexpr float kUpperRow = 212, kLowerRow = 160;
    // A work shift has no stars: she stands at the left, its title higher at the right, its two
    // amounts one under the other under it, centred.
    static constexpr eng::Rect kWorkFigureFrame{36, 84, 112, 300};  // she stands in it, cut to it
    static constexpr eng::Vec2 kWorkFigurePlace{92, 232};
    static constexpr float kWorkFigureScale = 0.33f, kWorkTitleScale = 0.85f;
    static constexpr eng::Vec2 kWorkTitlePlace{290, 330};
    static constexpr eng::Vec2 kWorkExperiencePlace{292, 250};
    static constexpr eng::Vec2 kWorkGoldPlace{292, 186};
    static constexpr eng::Vec2 kWorkConfirmPlace{292, 84};
    // A mission's experience above; gold and popularity side by side below (anchored at their left).
    static constexpr eng::Vec2 kExperiencePlace{176, kUpperRow};
    static constexpr eng::Vec2 kGoldPlace{118, kLowerRow};
    static constexpr eng::Vec2 kPopularityPlace{306, kLowerRow};
    static constexpr eng::Vec2 kConfirmPlace{230, 84};
    static constexpr int kStarZ = 10;

    // The panel, empty, at scale 1 (a missing picture gives an empty sprite).
    static eng::Sprite* create();
    // The amount in the general digits, anchored at `place`, its name in front of it.
    static void addAmount(eng::Node* panel, const std::string& caption, int amount, const eng::Vec2& place,
                          const eng::Vec2& anchor);
    // Star i of `count` appears big in the middle and settles into its place in the centred row.
    static void addStar(eng::Node* panel, int i, int count);
    static eng::Vec2 starPlace(int i, int count);
};
