#include "core/BoPoint.h"

#include <climits>
#include <cstdlib>

#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace {
void warnMissingKey() { eng::logWarning("警告！！！！！！！！！！！： 出现崩溃现象"); }
}  // namespace

// The comparison is exact: any other height, even a greater one, adds 0.
int BoPoint::addHeight() { return eng::Director::getInstance()->getWinSize().height == 1136 ? 88 : 0; }

// Each axis has its own scale, so proportions may change: on a 640 × 1136 window (320, 480)
// becomes (320, 568).
eng::Vec2 BoPoint::spIOS1(int x, int y) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    return {static_cast<float>(x * static_cast<double>(win.width) / 640),
            static_cast<float>(y * static_cast<double>(win.height) / 960)};
}

int BoPoint::getNowTime() { return static_cast<int>(eng::Clock::nowSeconds()); }

int64_t BoPoint::secondsSince(int time) { return static_cast<int64_t>(getNowTime()) - time; }

bool BoPoint::containWithVector(const std::string& text, const TextList& list) {
    for (const auto& element : list)
        if (element == text) return true;
    return false;
}

bool BoPoint::haveThisKey(const std::string& key, const TextMap& map) { return map.contains(key); }

bool BoPoint::haveThisKey(const std::string& key, const eng::ValueMap& map) { return map.contains(key); }

std::string BoPoint::getFromMap(const TextMap& map, const std::string& key) {
    auto it = map.find(key);
    if (it != map.end()) return it->second;
    warnMissingKey();
    return "0";
}

std::string BoPoint::getFromMapV(const eng::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    if (it != map.end()) return it->second.asString();
    warnMissingKey();
    return "0";
}

void BoPoint::logStringOfVector(const TextList& list) {
    for (const auto& element : list) eng::log("%s", element.c_str());
}

TextList BoPoint::split(const std::string& text, const std::string& separator) {
    // An empty separator would be found at the same position for ever, so the whole text is
    // returned as one piece.
    if (separator.empty()) return {text};
    // Searching the text itself, not text + separator: a separator that overlaps the text's end
    // ("a|" at "||") must neither be found there nor send the search past the end.
    TextList pieces;
    size_t position = 0;
    for (size_t found; (found = text.find(separator, position)) != std::string::npos;) {
        pieces.push_back(text.substr(position, found - position));
        position = found + separator.size();
    }
    // What follows the last separator is a piece even when it is empty: "a,b," gives a, b, "".
    pieces.push_back(text.substr(position));
    return pieces;
}

std::string BoPoint::m_replace(const std::string& text, const std::string& replacement, const std::string& pattern) {
    std::string result;
    size_t position = 0;
    for (size_t found; (found = text.find(pattern, position)) != std::string::npos;) {
        result.append(text, position, found - position);
        result += replacement;
        position = found + pattern.size();
    }
    result.append(text, position, std::string::npos);
    return result;
}

int BoPoint::toInt(const std::string& text) {
    // Where long is wider than int, the clamp stops a large number from wrapping: "3000000000"
    // gives 2147483647. Where both have 32 bits, strtol itself stops at the same limits.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string BoPoint::RB(int index) {
    eng::ValueMap notices = eng::FileUtils::getInstance().getValueMapFromFile("data/RBS.plist");
    const eng::ValueVector& texts = notices["ch"].asValueVector();
    // An index outside the list gives an empty text and a warning; with 5 texts, 0 to 4 are valid.
    if (index < 0 || static_cast<size_t>(index) >= texts.size()) {
        eng::logWarning("RB: data/RBS.plist has no notice text %d", index);
        return "";
    }
    std::string text = texts[index].asString();
    eng::log("nowReturn is %s", text.c_str());
    return text;
}

std::string BoPoint::LB(const std::string& name) { return name; }
