#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct mpg123_handle_struct;
struct _SDL_AudioStream;

namespace eng {

// An MP3 file held in memory, decoded a piece at a time into the mixer's format (16-bit stereo at
// kRate), and from its start again when asked.
class Mp3Decoder {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    explicit Mp3Decoder(std::shared_ptr<const std::string> bytes);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Empty while the file decodes; what went wrong once it cannot.
    const std::string& error() const { return error_; }
    // Up to `frames` stereo frames into `out`; fewer only at the end of the file (0 once there).
    int read(int16_t* out, int frames);
    void rewind();

    // The whole file at once, in the mixer's format; false (with the reason) when it holds no sound.
    static bool decodeAll(std::shared_ptr<const std::string> bytes, std::vector<int16_t>& pcm, std::string& error);

private:
    bool decodeMore();
    void fail(const std::string& why);

    std::shared_ptr<const std::string> bytes_;
    mpg123_handle_struct* handle_ = nullptr;
    _SDL_AudioStream* stream_ = nullptr;  // the decoder's rate and channels to the mixer's
    bool ended_ = false;
    std::string error_;
};

}  // namespace eng
