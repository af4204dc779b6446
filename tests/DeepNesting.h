#pragma once
#include <string>

// `levels` openings around `inside`, then as many closings: input that a reader recursing once per
// level cannot survive (50,000 levels overflow the stack).
inline std::string deeplyNested(const std::string& open, const std::string& close, int levels,
                                const std::string& inside = "") {
    std::string text;
    text.reserve((open.size() + close.size()) * levels + inside.size());
    for (int n = 0; n < levels; ++n) text += open;
    text += inside;
    for (int n = 0; n < levels; ++n) text += close;
    return text;
}
