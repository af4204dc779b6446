#pragma once
#include <string>
#include <vector>

#include "Picture.h"

namespace artgen {

struct AtlasFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

// Packs the frames of one atlas into the smallest power-of-two texture the shelves allow (tallest
// first, name order among equals)
// and writes it with its property list in the common frame format 2.
class AtlasPacker {
public:
    static std::vector<AtlasFrame> layout(const std::vector<const Picture*>& frames, int& width, int& height);
    static void write(const std::string& atlasName, const std::vector<const Picture*>& frames,
                      const std::string& outDir);
    static std::string plistText(const std::string& atlasName, const std::vector<AtlasFrame>& frames, int width,
                                 int height);
};

}  // namespace artgen
