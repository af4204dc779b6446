#pragma once
#include <map>
#include <string>

#include "Color.h"

namespace artgen {

// One line of an art recipe: a picture (or a wardrobe item) and how to draw it.
struct Recipe {
    std::string source;      // file and line, for messages
    std::string contentDir;  // the content folder the recipe came from, for painters that read its tables
    std::string name;        // output picture name; for wardrobe items the category
    std::string kind;        // painter kind, "item" for wardrobe items
    int width = 0, height = 0;
    std::string atlas;  // atlas that also holds it as a frame; empty = loose file only
    std::map<std::string, std::string> params;

    bool has(const std::string& key) const { return params.count(key) != 0; }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback = 0) const;
    Color color(const std::string& key, const std::string& fallback = "#000000") const;
};

}  // namespace artgen
