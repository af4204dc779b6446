#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Cuts a paragraph into lines the way Chinese and Western text is set: between any two Chinese
// characters, at spaces, never inside a Latin word that would fit on a line of its own, never
// before a closing mark (，。、！？」』）》…) nor after an opening one (「『（《).
class LineBreaker {
public:
    // The byte length of the longest start of `text`, on whole characters, that fits on one line.
    using Fitting = std::function<size_t(std::string_view text)>;

    // Spaces where a line breaks belong to neither line; spaces that open the paragraph stay.
    static std::vector<std::string> wrap(std::string_view paragraph, const Fitting& fitting);
};

}  // namespace eng
