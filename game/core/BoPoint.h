#pragma once
#include <cstdint>
#include <string>

#include "core/TextTypes.h"
#include "eng/Geometry.h"
#include "eng/Value.h"

// Stateless helpers shared by every scene.
class BoPoint {
public:
    // 88 on the 1136-point-high window: layouts designed for 960 points add it to heights.
    static int addHeight();
    // A point of the 640 × 960 design stretched to the window.
    static eng::Vec2 spIOS1(int x, int y);

    // Whole seconds since the epoch; every stored time uses it.
    static int getNowTime();
    // Seconds from a stored time to now, negative for a time ahead; wide enough for any int.
    static int64_t secondsSince(int time);

    static bool containWithVector(const std::string& text, const TextList& list);
    static bool haveThisKey(const std::string& key, const TextMap& map);
    static bool haveThisKey(const std::string& key, const eng::ValueMap& map);
    // A missing key gives "0" and a warning.
    static std::string getFromMap(const TextMap& map, const std::string& key);
    static std::string getFromMapV(const eng::ValueMap& map, const std::string& key);
    static void logStringOfVector(const TextList& list);

    // Keeps empty pieces: "a,,b" gives a, "", b; "" gives one empty piece.
    static TextList split(const std::string& text, const std::string& separator);
    static std::string m_replace(const std::string& text, const std::string& replacement, const std::string& pattern);
    // Decimal conversion as the C library does it (leading blanks, sign, digits; else 0),
    // clamped to the int range.
    static int toInt(const std::string& text);

    // Notice text number index of "data/RBS.plist".
    static std::string RB(int index);
    // The file name to open for a name: the hook for localised files.
    static std::string LB(const std::string& name);
};
