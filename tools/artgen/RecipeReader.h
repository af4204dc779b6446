#pragma once
#include <string>
#include <vector>

#include "Recipe.h"

namespace artgen {

// Reads every *.art file of a folder, in name order.
//
// A line is: NAME KIND [WxH] key=value ...; tokens holding spaces are written in double quotes.
// "item CATEGORY NUMBER key=value ..." declares a wardrobe item. "@atlas NAME" makes the following
// pictures frames of that atlas as well as files; "@files" ends it. A token starting with "#" starts
// a comment (colours inside key=value are fine).
class RecipeReader {
public:
    static std::vector<Recipe> readFolder(const std::string& folder);
    static std::vector<Recipe> readText(const std::string& text, const std::string& sourceName);

private:
    static std::vector<std::string> tokenize(const std::string& line, const std::string& where);
};

}  // namespace artgen
