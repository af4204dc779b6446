#pragma once
#include <string>
#include <utility>
#include <vector>

namespace artgen {

// One picture of many screenshots: each shrunk into a grid cell with its name under it, so a
// whole play-through can be reviewed at a glance.
class ContactSheet {
public:
    using Shot = std::pair<std::string, std::string>;  // name, PNG file

    static void write(const std::vector<Shot>& shots, const std::string& outPath);

    static constexpr int kColumns = 6;
    static constexpr int kCellWidth = 240, kCellHeight = 426, kLabelHeight = 40, kGap = 12;
};

}  // namespace artgen
