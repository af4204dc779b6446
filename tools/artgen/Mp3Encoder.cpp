/*
 * Writes the samples to a temporary 16-bit mono WAV next to the target, has the lame command turn
 * it into the MP3, and deletes the WAV. The header fields go out as raw memory, so they come out
 * right on a little-endian machine.
 */
#include "Mp3Encoder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

void put32(std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

// lame reads its input through libsndfile here, which wants a seekable file with a header.
void writeWav(const std::vector<float>& pcm, int rate, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    // Samples are clamped before scaling, so 1.5 becomes 32767 instead of wrapping round.
    for (float s : pcm) put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::fmax(-1.0, std::fmin(1.0, s)) * 32767))));
}

}  // namespace

void Mp3Encoder::encode(const std::vector<float>& pcm, int rate, int kbps, const std::string& path) {
    const std::string wav = path + ".wav";
    writeWav(pcm, rate, wav);
    const std::string cmd = "lame --quiet -m m --cbr -b " + std::to_string(kbps) + " '" + wav + "' '" + path + "'";
    const int rc = std::system(cmd.c_str());
    // Removed before the result is checked, so a failed run leaves no WAV behind either.
    std::filesystem::remove(wav);
    if (rc != 0) throw std::runtime_error("lame failed for " + path + " (is lame installed?)");
}

}  // namespace artgen
