#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Picture.h"
#include "Recipe.h"

namespace artgen {

using PaintFunction = std::function<std::vector<Picture>(const Recipe&)>;

// Maps recipe kinds to the painters that draw them.
class PainterRegistry {
public:
    PainterRegistry();
    void add(const std::string& kind, PaintFunction f) { painters_[kind] = std::move(f); }
    std::vector<Picture> paint(const Recipe& recipe) const;

private:
    std::map<std::string, PaintFunction> painters_;
};

}  // namespace artgen
