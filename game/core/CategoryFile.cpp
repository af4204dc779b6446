#include "core/CategoryFile.h"

#include "core/CipherText.h"
#include "eng/FileUtils.h"

std::string CategoryFile::jsonText(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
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
