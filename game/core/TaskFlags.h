#pragma once
#include <array>
#include <string_view>

// The milestones the game notes in the profile's taskFlags for the normal tasks to test. These are
// all it ever notes: a task waiting for any other flag is never done.
namespace TaskFlags {
inline constexpr const char* kUnderBought = "1";
inline constexpr const char* kHairChanged = "2";
inline constexpr const char* kShoesBought = "5";
inline constexpr const char* kOrnamentBought = "6";
inline constexpr const char* kEyesChanged = "8";
inline constexpr const char* kHeartsGained = "10";
inline constexpr const char* kBodyOrnamentBought = "13";

inline constexpr std::array kAll = {kUnderBought, kHairChanged,  kShoesBought,       kOrnamentBought,
                                    kEyesChanged, kHeartsGained, kBodyOrnamentBought};

constexpr bool isSetByTheGame(std::string_view flag) {
    for (const char* set : kAll)
        if (flag == set) return true;
    return false;
}
}  // namespace TaskFlags
