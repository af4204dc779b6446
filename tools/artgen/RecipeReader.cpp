#include "RecipeReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace artgen {

std::vector<Recipe> RecipeReader::readFolder(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".art") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Recipe> all;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        auto part = readText(text.str(), file.filename().string());
        for (auto& r : part) r.contentDir = std::filesystem::path(folder).parent_path().string();
        all.insert(all.end(), part.begin(), part.end());
    }
    return withLooks(all);
}

std::vector<Recipe> RecipeReader::withLooks(const std::vector<Recipe>& read) {
    std::map<std::string, const Recipe*> looks;
    for (const Recipe& r : read)
        if (r.kind == kLook && !looks.emplace(r.name, &r).second)
            throw std::runtime_error(r.source + ": look " + r.name + " defined twice");
    std::vector<Recipe> out;
    for (const Recipe& r : read) {
        if (r.kind == kLook) continue;
        Recipe merged = r;
        if (r.has("look")) {
            const auto it = looks.find(r.text("look"));
            if (it == looks.end()) throw std::runtime_error(r.source + ": no look " + r.text("look"));
            for (const auto& [key, value] : it->second->params) merged.params.emplace(key, value);  // its own keys win
        }
        out.push_back(std::move(merged));
    }
    return out;
}

std::vector<Recipe> RecipeReader::readText(const std::string& text, const std::string& sourceName) {
    static const std::regex sizeRe(R"((\d+)x(\d+))");
    std::vector<Recipe> recipes;
    std::string atlas;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = sourceName + ":" + std::to_string(number);
        auto tokens = tokenize(line, where);
        if (tokens.empty()) continue;
        if (tokens[0] == "@atlas") {
            if (tokens.size() != 2) throw std::runtime_error(where + ": @atlas takes one name");
            atlas = tokens[1];
            continue;
        }
        if (tokens[0] == "@files") {
            atlas.clear();
            continue;
        }
        Recipe r;
        r.source = where;
        r.atlas = atlas;
        size_t next = 2;
        if (tokens[0] == kLook) {
            if (tokens.size() < 2) throw std::runtime_error(where + ": @look NAME key=value ...");
            r.kind = kLook;
            r.name = tokens[1];
            r.atlas.clear();
        } else if (tokens[0] == "item") {
            if (tokens.size() < 3) throw std::runtime_error(where + ": item CATEGORY NUMBER ...");
            r.kind = "item";
            r.name = tokens[1];
            r.params["number"] = tokens[2];
            next = 3;
        } else {
            if (tokens.size() < 2) throw std::runtime_error(where + ": a picture needs a kind");
            r.name = tokens[0];
            r.kind = tokens[1];
            std::smatch m;
            if (tokens.size() > 2 && std::regex_match(tokens[2], m, sizeRe)) {
                r.width = std::stoi(m[1]);
                r.height = std::stoi(m[2]);
                next = 3;
            }
        }
        for (size_t i = next; i < tokens.size(); ++i) {
            auto eq = tokens[i].find('=');
            if (eq == std::string::npos) throw std::runtime_error(where + ": expected key=value: " + tokens[i]);
            r.params[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
        }
        recipes.push_back(std::move(r));
    }
    return recipes;
}

// Quotes are dropped but join what they touch: text="A B" becomes the single token text=A B, and a
// bare "" becomes an empty token.
std::vector<std::string> RecipeReader::tokenize(const std::string& line, const std::string& where) {
    std::vector<std::string> tokens;
    std::string current;
    bool inQuotes = false, inToken = false;
    for (char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
            inToken = true;
        } else if (!inQuotes && !inToken && c == '#') {
            break;
        } else if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
            if (inToken) tokens.push_back(current);
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (inQuotes) throw std::runtime_error(where + ": unclosed quote");
    if (inToken) tokens.push_back(current);
    return tokens;
}

}  // namespace artgen
