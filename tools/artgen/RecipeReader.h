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
// a comment (colours inside key=value are fine). "@look NAME key=value ..." names a set of keys
// that any picture of any file takes with "look=NAME" (its own keys win): one friend drawn alike
// everywhere.
class RecipeReader {
public:
    static std::vector<Recipe> readFolder(const std::string& folder);
    // The recipes of one file, its looks among them (kind "@look") until withLooks resolves them.
    static std::vector<Recipe> readText(const std::string& text, const std::string& sourceName);
    static std::vector<Recipe> withLooks(const std::vector<Recipe>& read);

private:
    static constexpr const char* kLook = "@look";
    static std::vector<std::string> tokenize(const std::string& line, const std::string& where);
};

}  // namespace artgen
