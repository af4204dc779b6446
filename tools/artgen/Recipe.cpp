/*
 * Looks up a recipe's key=value parameters and gives the caller's fallback for an absent key; a
 * present value that is no number reads as 0 instead.
 */
#include "Recipe.h"

#include <cstdlib>

namespace artgen {

std::string Recipe::text(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

double Recipe::number(const std::string& key, double fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : std::atof(it->second.c_str());
}

Color Recipe::color(const std::string& key, const std::string& fallback) const {
    return Color::parse(text(key, fallback));
}

}  // namespace artgen
