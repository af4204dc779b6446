#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// A settings-store category on disk: the JSON text RC4-encrypted with the store key and base64
// encoded, plus the plain JSON text in "<file>.bac".
class CategoryFile {
public:
    // Compact UTF-8; text that is not UTF-8 is written with replacement characters rather than
    // failing the save.
    static std::string jsonText(const nlohmann::ordered_json& object);
    static std::string encode(std::string_view jsonText);
    // The JSON text, up to its first zero byte; nothing when the bytes are not base64.
    static std::optional<std::string> decode(std::string_view fileBytes);

    // Writes the file, then its backup, each by atomic replace. The size of the file written,
    // or nothing when it could not be written.
    static std::optional<size_t> write(const std::string& path, std::string_view jsonText);

    static std::string backupPath(const std::string& path) { return path + ".bac"; }
};
