#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// A settings-store category on disk: the JSON text RC4-encrypted with the store key and base64
// encoded, plus the plain JSON text in "<file>.bac". The text carries the CRC-32 of the rest of the
// object in a last member "crc32", so that a damaged file is told from a whole one.
class CategoryFile {
public:
    using Object = nlohmann::ordered_json;

    enum class Integrity {
        Whole,       // the check holds
        Unchecked,   // written before the check existed
        Altered,     // a JSON object whose check fails
        Unreadable,  // not a JSON object
        TooDeep,     // nested deeper than kMostDepth: refused before anything recurses over it
    };
    struct Parsed {
        Object object;  // without the check member; null when Unreadable
        Integrity integrity = Integrity::Unreadable;
    };

    static constexpr const char* kCheckKey = "crc32";
    // A store is one object of strings; writing, comparing or copying a value recurses once per
    // level, so text nested deeper than this is not read at all.
    static constexpr int kMostDepth = 64;

    // Compact UTF-8 with the check appended; text that is not UTF-8 is written with replacement
    // characters rather than failing the save.
    static std::string jsonText(const Object& object);
    static Parsed parse(const std::string& jsonText);
    // Any JSON text, at most kMostDepth deep; discarded (is_discarded) when it is not JSON, and
    // then tooDeep tells whether its depth was the reason.
    static Object parseBounded(const std::string& jsonText, bool& tooDeep);

    static std::string encode(std::string_view jsonText);
    // The JSON text, up to its first zero byte; nothing when the bytes are not base64.
    static std::optional<std::string> decode(std::string_view fileBytes);

    // Writes the file, then its backup, each by atomic replace. The size of the file written,
    // or nothing when it could not be written.
    static std::optional<size_t> write(const std::string& path, std::string_view jsonText);

    static std::string backupPath(const std::string& path) { return path + ".bac"; }

private:
    static std::string compact(const Object& object);
    static std::string checksum(const std::string& text);
};
