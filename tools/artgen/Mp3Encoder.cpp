#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace artgen {

namespace {

struct LameCloser {
    void operator()(lame_global_flags* gf) const { lame_close(gf); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

// Sounds are encoded on several threads; the encoder fills shared tables the first time its
// parameters are set, so that step runs one at a time.
Lame openEncoder(int rate, int kbps) {
    static std::mutex setup;
    std::lock_guard<std::mutex> lock(setup);
    Lame gf(lame_init());
    if (!gf) throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_num_channels(gf.get(), 1);
    lame_set_in_samplerate(gf.get(), rate);
    lame_set_mode(gf.get(), MONO);
    lame_set_VBR(gf.get(), vbr_off);
    lame_set_brate(gf.get(), kbps);
    if (lame_init_params(gf.get()) < 0)
        throw std::runtime_error("the MP3 encoder refuses " + std::to_string(rate) + " Hz at " + std::to_string(kbps) +
                                 " kbps");
    return gf;
}

std::vector<short> toSamples(const std::vector<float>& pcm) {
    std::vector<short> samples(pcm.size());
    std::transform(pcm.begin(), pcm.end(), samples.begin(),
                   [](float s) { return static_cast<short>(std::lround(std::fmax(-1.0, std::fmin(1.0, s)) * 32767)); });
    return samples;
}

}  // namespace

void Mp3Encoder::encode(const std::vector<float>& pcm, int rate, int kbps, const std::string& path) {
    Lame gf = openEncoder(rate, kbps);
    const std::vector<short> samples = toSamples(pcm);
    // The encoder's own bound for one call, plus room for what the flush gives back.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200 + 2 * 7200);
    const int written = lame_encode_buffer(gf.get(), samples.data(), nullptr, static_cast<int>(samples.size()),
                                           mp3.data(), static_cast<int>(mp3.size()));
    if (written < 0) throw std::runtime_error("MP3 encoding failed for " + path + " (" + std::to_string(written) + ")");
    const int flushed = lame_encode_flush(gf.get(), mp3.data() + written, static_cast<int>(mp3.size()) - written);
    if (flushed < 0) throw std::runtime_error("MP3 encoding failed for " + path + " (" + std::to_string(flushed) + ")");
    mp3.resize(static_cast<size_t>(written + flushed));
    // The first frame was kept free for the summary frame (length, delay), known only now.
    std::vector<unsigned char> tag(mp3.size());
    const size_t tagSize = lame_get_lametag_frame(gf.get(), tag.data(), tag.size());
    if (tagSize > mp3.size()) throw std::runtime_error("MP3 encoding failed for " + path + " (summary frame)");
    std::copy_n(tag.begin(), tagSize, mp3.begin());

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
