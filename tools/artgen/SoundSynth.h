#pragma once
#include <string>
#include <vector>

#include "Recipe.h"

namespace artgen {

// Synthesises the music loops ("music" kind: tempo, melody, bass) and effects ("effect" kind) as
// 22050 Hz mono PCM and encodes them as MP3.
class SoundSynth {
public:
    static constexpr int kRate = 22050;

    static void make(const Recipe& recipe, const std::string& outDir);
    static std::vector<float> music(const Recipe& recipe);
    static std::vector<float> effect(const Recipe& recipe);
    // Frequency of a note name such as "A4", "C#5", "Bb3"; "-" or "." is a rest (0).
    static double noteFrequency(const std::string& note);
};

}  // namespace artgen
