#pragma once
#include <string>
#include <vector>

namespace artgen {

// Encodes mono float PCM as a constant-rate MP3 with libmp3lame, in this process: the same samples
// always give the same bytes, so the pack stays reproducible.
class Mp3Encoder {
public:
    static void encode(const std::vector<float>& pcm, int rate, int kbps, const std::string& path);
};

}  // namespace artgen
