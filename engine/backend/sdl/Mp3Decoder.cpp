#include "backend/sdl/Mp3Decoder.h"

#include <SDL.h>
#include <mpg123.h>

#include <mutex>

namespace eng {
namespace {

constexpr size_t kPieceBytes = 16384;

void startLibrary() {
    static std::once_flag started;
    std::call_once(started, [] { mpg123_init(); });
}

}  // namespace

Mp3Decoder::Mp3Decoder(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
    startLibrary();
    int status = MPG123_OK;
    handle_ = mpg123_new(nullptr, &status);
    if (!handle_) {
        fail(mpg123_plain_strerror(status));
        return;
    }
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Whatever the file's rate and channels, as 16-bit samples: the stream converts the rest.
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    rewind();
}

Mp3Decoder::~Mp3Decoder() {
    if (stream_) SDL_FreeAudioStream(stream_);
    if (handle_) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
}

void Mp3Decoder::fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    ended_ = true;
}

void Mp3Decoder::rewind() {
    if (!handle_) return;
    if (stream_) SDL_AudioStreamClear(stream_);
    ended_ = false;
    mpg123_close(handle_);
    if (mpg123_open_feed(handle_) != MPG123_OK ||
        mpg123_feed(handle_, reinterpret_cast<const unsigned char*>(bytes_->data()), bytes_->size()) != MPG123_OK)
        fail(mpg123_strerror(handle_));
}

// One piece of the file into the stream; false once the file is over (the stream then holds its tail).
bool Mp3Decoder::decodeMore() {
    unsigned char piece[kPieceBytes];
    size_t done = 0;
    int status = mpg123_read(handle_, piece, sizeof piece, &done);
    if (status == MPG123_NEW_FORMAT) {
        long rate = 0;
        int channels = 0, encoding = 0;
        mpg123_getformat(handle_, &rate, &channels, &encoding);
        if (stream_) SDL_FreeAudioStream(stream_);
        stream_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate), AUDIO_S16SYS,
                                     kChannels, kRate);
        if (!stream_) {
            fail(SDL_GetError());
            return false;
        }
    } else if (status == MPG123_NEED_MORE || status == MPG123_DONE) {
        ended_ = true;  // all of it was fed at once: wanting more is the end
    } else if (status != MPG123_OK) {
        fail(mpg123_strerror(handle_));
    }
    if (done > 0 && stream_ && SDL_AudioStreamPut(stream_, piece, static_cast<int>(done)) != 0) fail(SDL_GetError());
    if (ended_ && stream_) SDL_AudioStreamFlush(stream_);
    return !ended_;
}

int Mp3Decoder::read(int16_t* out, int frames) {
    const int frameBytes = kChannels * static_cast<int>(sizeof(int16_t));
    int filled = 0;
    while (filled < frames) {
        int got = stream_ ? SDL_AudioStreamGet(stream_, out + filled * kChannels, (frames - filled) * frameBytes) : 0;
        if (got >= frameBytes) {
            filled += got / frameBytes;
            continue;
        }
        if ((ended_ || !decodeMore()) && (!stream_ || SDL_AudioStreamAvailable(stream_) < frameBytes)) break;
    }
    return filled;
}

bool Mp3Decoder::decodeAll(std::shared_ptr<const std::string> bytes, std::vector<int16_t>& pcm, std::string& error) {
    Mp3Decoder decoder(std::move(bytes));
    constexpr int kFrames = 4096;
    pcm.clear();
    for (;;) {
        const size_t at = pcm.size();
        pcm.resize(at + kFrames * kChannels);
        const int got = decoder.read(pcm.data() + at, kFrames);
        pcm.resize(at + static_cast<size_t>(got) * kChannels);
        if (got < kFrames) break;
    }
    error = decoder.error();
    if (error.empty() && pcm.empty()) error = "no sound in it";
    pcm.shrink_to_fit();
    return error.empty();
}

}  // namespace eng
