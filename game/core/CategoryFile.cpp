#include "core/CategoryFile.h"

#include <cstdio>

#include "core/CipherText.h"
#include "core/Crc32.h"
#include "eng/FileUtils.h"

std::string CategoryFile::compact(const Object& object) {
    return object.dump(-1, ' ', false, Object::error_handler_t::replace);
}

std::string CategoryFile::checksum(const std::string& text) {
    // Eight digits and the closing zero. Leading zeros are kept, so 0x1A becomes "0000001a".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Crc32::of(text)));
    return hex;
}

std::string CategoryFile::jsonText(const Object& object) {
    Object sealed = object;
    // An earlier check member has to go first, or it would be counted in the new sum.
    sealed.erase(kCheckKey);
    sealed[kCheckKey] = checksum(compact(sealed));
    return compact(sealed);
}

CategoryFile::Object CategoryFile::parseBounded(const std::string& jsonText, bool& tooDeep) {
    tooDeep = false;
    // The parser itself keeps its levels on the heap; only what is built from it recurses.
    auto bound = [&tooDeep](int depth, Object::parse_event_t event, Object&) {
        bool opens = event == Object::parse_event_t::object_start || event == Object::parse_event_t::array_start;
        if (opens && depth >= kMostDepth) tooDeep = true;
        return !tooDeep;
    };
    Object object = Object::parse(jsonText, bound, false);
    if (tooDeep) return Object(Object::value_t::discarded);
    return object;
}

CategoryFile::Parsed CategoryFile::parse(const std::string& jsonText) {
    Parsed parsed;
    bool tooDeep = false;
    Object object = parseBounded(jsonText, tooDeep);
    if (tooDeep) parsed.integrity = Integrity::TooDeep;
    if (!object.is_object()) return parsed;
    auto check = object.find(kCheckKey);
    if (check == object.end()) {
        parsed.integrity = Integrity::Unchecked;
    } else {
        std::string expected = check->is_string() ? check->get<std::string>() : "";
        object.erase(kCheckKey);
        bool holds = !expected.empty() && expected == checksum(compact(object));
        parsed.integrity = holds ? Integrity::Whole : Integrity::Altered;
    }
    parsed.object = std::move(object);
    return parsed;
}

std::string CategoryFile::encode(std::string_view jsonText) {
    return CipherText::seal(jsonText, CipherText::storeKey());
}

std::optional<std::string> CategoryFile::decode(std::string_view fileBytes) {
    auto text = CipherText::open(fileBytes, CipherText::storeKey());
    if (text) text->resize(std::min(text->size(), text->find('\0')));
    return text;
}

std::optional<size_t> CategoryFile::write(const std::string& path, std::string_view jsonText) {
    const auto& files = eng::FileUtils::getInstance();
    std::string encoded = encode(jsonText);
    if (!files.writeFileAtomically(path, encoded)) return std::nullopt;
    // A failed backup is logged by the file utilities; the store itself was written.
    files.writeFileAtomically(backupPath(path), std::string(jsonText));
    return encoded.size();
}
