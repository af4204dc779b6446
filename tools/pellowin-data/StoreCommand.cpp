#include "StoreCommand.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "ToolError.h"
#include "ToolFiles.h"
#include "core/CategoryFile.h"
#include "core/Player.h"
#include "core/ProfileSchema.h"

namespace {
nlohmann::ordered_json parseObject(const std::string& text, const std::string& file) {
    bool tooDeep = false;
    auto object = CategoryFile::parseBounded(text, tooDeep);
    if (tooDeep)
        throw ToolError(file + ": nested deeper than " + std::to_string(CategoryFile::kMostDepth) +
                        " levels, which no settings store is");
    if (!object.is_object()) throw ToolError(file + ": does not hold a JSON object");
    return object;
}
}  // namespace

std::string StoreCommand::decodedText(const std::string& file) {
    auto text = CategoryFile::decode(ToolFiles::read(file));
    if (!text) throw ToolError(file + ": not base64 text, so not a settings store");
    // Parsed only to validate; the caller gets the decoded text itself, with its spacing
    // unchanged.
    parseObject(*text, file);
    return *text;
}

void StoreCommand::decode(const std::string& file) { out << decodedText(file) << "\n"; }

void StoreCommand::encode(const std::string& jsonFile, const std::string& outFile) {
    std::string text = CategoryFile::jsonText(parseObject(ToolFiles::read(jsonFile), jsonFile));
    std::filesystem::path parent = std::filesystem::path(outFile).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The folder error in ec is not checked, so a folder that cannot be created shows up as a
    // failed write.
    if (!CategoryFile::write(outFile, text)) throw ToolError(outFile + ": cannot be written");
}

void StoreCommand::profile(const std::string& file) {
    auto store = parseObject(decodedText(file), file);
    auto it = store.find(Player::kProfileKey);
    if (it == store.end() || !it->is_string()) throw ToolError(file + ": holds no profile");
    BoPlayerModel model;
    Player::readProfileText(model, it->get<std::string>());
    Player::repairProfile(model);
    for (const auto& field : ProfileSchema::fields()) {
        if (field.token < 0) continue;
        if (!ProfileSchema::isMap(field)) {
            out << field.name << " " << ProfileSchema::valueText(model, field) << "\n";
            continue;
        }
        const TextMap& map = model.*std::get<TextMap BoPlayerModel::*>(field.member);
        // Copying into a std::map prints the entries in key order, whatever order TextMap iterates
        // in.
        for (const auto& [key, value] : std::map<std::string, std::string>(map.begin(), map.end()))
            out << field.name << "." << key << " " << value << "\n";
    }
}
