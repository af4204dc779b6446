#include "SoundSynth.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Mp3Encoder.h"

namespace artgen {

namespace {

// Splits on runs of whitespace, so line breaks in a melody do no harm and an empty text gives no
// words.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

double wave(const std::string& shape, double phase) {
    // The phase counts whole cycles, not radians: 2.25 becomes 0.25. An unknown shape name falls
    // through to the sine.
    const double p = phase - std::floor(phase);
    if (shape == "square") return p < 0.5 ? 0.6 : -0.6;
    if (shape == "triangle") return 4 * std::fabs(p - 0.5) - 1;
    if (shape == "saw") return 2 * p - 1;
    return std::sin(2 * M_PI * p);
}

// Adds one note with a soft attack and an exponential decay.
void addNote(std::vector<float>& out, double start, double length, double freq, double gain, const std::string& shape,
             double decay) {
    if (freq <= 0) return;
    const size_t from = static_cast<size_t>(start * SoundSynth::kRate);
    const size_t n = static_cast<size_t>(length * SoundSynth::kRate);
    for (size_t i = 0; i < n && from + i < out.size(); ++i) {
        const double t = double(i) / SoundSynth::kRate;
        const double attack = std::min(1.0, t / 0.01);
        const double release = std::min(1.0, (length - t) / 0.03);
        const double env = attack * release * std::exp(-t * decay);
        out[from + i] += static_cast<float>(gain * env * wave(shape, freq * t));
    }
}

void addNoise(std::vector<float>& out, double start, double length, double gain, double decay, unsigned seed) {
    const size_t from = static_cast<size_t>(start * SoundSynth::kRate);
    const size_t n = static_cast<size_t>(length * SoundSynth::kRate);
    unsigned state = seed;
    for (size_t i = 0; i < n && from + i < out.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits are used because the low bits of such a generator repeat quickly. The
        // result lies in [-1, 1).
        const double white = (state >> 8) / double(1 << 24) * 2 - 1;
        const double t = double(i) / SoundSynth::kRate;
        out[from + i] += static_cast<float>(gain * white * std::exp(-t * decay));
    }
}

void normalise(std::vector<float>& pcm, double peak) {
    float top = 0;
    for (float s : pcm) top = std::max(top, std::fabs(s));
    // A silent buffer stays as it is, which avoids dividing by zero. Quiet mixes are raised to the
    // peak as well as loud ones lowered.
    if (top > 0)
        for (float& s : pcm) s = static_cast<float>(s / top * peak);
}

}  // namespace

double SoundSynth::noteFrequency(const std::string& note) {
    if (note.empty() || note == "-" || note == ".") return 0;
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(note[0]));
    if (letter < 'A' || letter > 'G') throw std::runtime_error("bad note: " + note);
    int semitone = semis[letter - 'A'];
    size_t i = 1;
    if (i < note.size() && note[i] == '#')
        ++semitone, ++i;
    else if (i < note.size() && note[i] == 'b')
        --semitone, ++i;
    const int octave = std::atoi(note.c_str() + i);
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<float> SoundSynth::music(const Recipe& r) {
    const double beat = 60.0 / r.number("tempo", 110);
    const auto melody = words(r.text("melody"));
    const auto bass = words(r.text("bass"));
    const double steps = std::max<double>(melody.size(), 1);
    const double length = steps * beat / 2;  // melody notes are eighths
    // Sixteen notes at tempo 120 last 16 * 0.5 / 2 = 4 s, or 88201 samples. An empty melody still
    // counts as one step.
    std::vector<float> pcm(static_cast<size_t>(length * kRate) + 1, 0.f);
    const std::string lead = r.text("wave", "triangle");
    // Notes start every half beat but last 0.9 of a beat, so each rings into the next.
    for (size_t i = 0; i < melody.size(); ++i)
        addNote(pcm, i * beat / 2, beat * 0.9, noteFrequency(melody[i]), 0.35, lead, 3.0);
    // The bass is spread evenly over the melody's length: 4 bass notes under 16 eighths hold two
    // beats each.
    const double bassStep = bass.empty() ? 0 : length / bass.size();
    for (size_t i = 0; i < bass.size(); ++i) {
        addNote(pcm, i * bassStep, bassStep * 0.95, noteFrequency(bass[i]), 0.3, "sine", 1.2);
        addNote(pcm, i * bassStep, bassStep * 0.95, noteFrequency(bass[i]) * 2, 0.08, "triangle", 1.5);
    }
    if (r.text("drums", "yes") == "yes") {
        // Beats alternate: even ones get a low thump with soft noise, odd ones louder noise. A
        // trailing half beat gets no drum.
        for (int b = 0; b < int(steps / 2); ++b) {
            addNoise(pcm, b * beat, 0.05, b % 2 ? 0.10 : 0.05, 60, 7u + b);
            if (b % 2 == 0) addNote(pcm, b * beat, 0.12, 70, 0.35, "sine", 25);
        }
    }
    normalise(pcm, 0.7);
    return pcm;
}

std::vector<float> SoundSynth::effect(const Recipe& r) {
    const std::string kind = r.text("sound", "click");
    // The recipe's length decides, not the sound: the last chime note starts at 0.27 s and needs
    // 0.6 s more, so the default 0.4 s cuts it off.
    std::vector<float> pcm(static_cast<size_t>(r.number("length", 0.4) * kRate), 0.f);
    if (kind == "click") {
        addNote(pcm, 0, 0.06, 1400, 0.6, "sine", 60);
        addNoise(pcm, 0, 0.02, 0.2, 200, 3);
    } else if (kind == "coin") {
        addNote(pcm, 0, 0.08, noteFrequency("B5"), 0.5, "square", 10);
        addNote(pcm, 0.07, 0.35, noteFrequency("E6"), 0.5, "square", 8);
    } else if (kind == "chime") {
        const char* notes[] = {"C5", "E5", "G5", "C6"};
        for (int i = 0; i < 4; ++i) addNote(pcm, i * 0.09, 0.6, noteFrequency(notes[i]), 0.45, "sine", 4);
    } else if (kind == "sparkle") {
        const char* notes[] = {"E6", "G6", "B6"};
        for (int i = 0; i < 3; ++i) addNote(pcm, i * 0.05, 0.25, noteFrequency(notes[i]), 0.35, "triangle", 12);
    } else if (kind == "energy") {
        for (int i = 0; i < 6; ++i) addNote(pcm, i * 0.03, 0.08, 500 + i * 120, 0.4, "triangle", 20);
    } else if (kind == "pop") {
        addNote(pcm, 0, 0.12, 520, 0.7, "sine", 30);
        addNote(pcm, 0.02, 0.10, 880, 0.4, "sine", 30);
    } else if (kind == "whoosh") {
        addNoise(pcm, 0, 0.35, 0.5, 8, 11);
    } else if (kind == "error") {
        addNote(pcm, 0, 0.15, noteFrequency("E4"), 0.5, "square", 6);
        addNote(pcm, 0.16, 0.25, noteFrequency("C4"), 0.5, "square", 6);
    } else if (kind == "ring") {
        for (int i = 0; i < 8; ++i) {
            addNote(pcm, i * 0.09, 0.08, 1320, 0.35, "sine", 5);
            addNote(pcm, i * 0.09, 0.08, 1660, 0.3, "sine", 5);
        }
    } else if (kind == "shutter") {
        addNoise(pcm, 0, 0.04, 0.8, 90, 5);
        addNoise(pcm, 0.09, 0.06, 0.6, 60, 9);
    } else {
        throw std::runtime_error(r.source + ": unknown sound " + kind);
    }
    normalise(pcm, 0.8);
    return pcm;
}

void SoundSynth::make(const Recipe& r, const std::string& outDir) {
    std::vector<float> pcm;
    if (r.kind == "music")
        pcm = music(r);
    else if (r.kind == "effect")
        pcm = effect(r);
    else
        throw std::runtime_error(r.source + ": a sound is music or effect, not " + r.kind);
    Mp3Encoder::encode(pcm, kRate, r.kind == "music" ? 48 : 32, outDir + "/" + r.name);
}

}  // namespace artgen
