// A property list, read as the map and as the list the game asks for, and every value read as
// each type.
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "eng/FileUtils.h"
#include "eng/Value.h"

namespace {
void readAll(const eng::Value& value, int depth) {
    value.asInt();
    value.asDouble();
    value.asBool();
    value.asString();
    if (depth > 64) return;
    for (const auto& element : value.asValueVector()) readAll(element, depth + 1);
    for (const auto& [key, element] : value.asValueMap()) readAll(element, depth + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder("pellowin-fuzz-plist");
    std::string xml(reinterpret_cast<const char*>(data), size);
    FuzzFolder::clearLog();
    auto& files = eng::FileUtils::getInstance();
    for (const auto& [key, value] : files.getValueMapFromData(xml)) readAll(value, 0);
    for (const auto& value : files.getValueVectorFromData(xml)) readAll(value, 0);
    return 0;
}
