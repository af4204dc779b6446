#include "backend/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void AudioMixer::playMusic(std::unique_ptr<Mp3Decoder> music, bool loop) {
    std::lock_guard<std::mutex> guard(lock_);
    music_ = std::move(music);
    musicLoop_ = loop;
    musicPaused_ = false;
}

void AudioMixer::stopMusic() {
    std::unique_ptr<Mp3Decoder> old;
    std::lock_guard<std::mutex> guard(lock_);
    old.swap(music_);
}

void AudioMixer::pauseMusic(bool paused) {
    std::lock_guard<std::mutex> guard(lock_);
    musicPaused_ = paused;
}

bool AudioMixer::musicPlaying() const {
    std::lock_guard<std::mutex> guard(lock_);
    return music_ && !musicPaused_;
}

unsigned AudioMixer::playEffect(Pcm pcm, bool loop, float pan, float gain) {
    std::lock_guard<std::mutex> guard(lock_);
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.pcm; });
    if (free == voices_.end()) return 0;
    const float g = std::clamp(gain, 0.0f, 1.0f), p = std::clamp(pan, -1.0f, 1.0f);
    *free = Voice{std::move(pcm), 0, loop, false, g * std::min(1.0f, 1 - p), g * std::min(1.0f, 1 + p), ++lastId_};
    return free->id;
}

AudioMixer::Voice* AudioMixer::voiceOf(unsigned id) {
    if (id == 0) return nullptr;
    for (Voice& voice : voices_)
        if (voice.pcm && voice.id == id) return &voice;
    return nullptr;
}

void AudioMixer::pauseEffect(unsigned id, bool paused) {
    std::lock_guard<std::mutex> guard(lock_);
    if (Voice* voice = voiceOf(id)) voice->paused = paused;
}

void AudioMixer::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> guard(lock_);
    if (Voice* voice = voiceOf(id)) *voice = Voice{};
}

void AudioMixer::pauseAllEffects(bool paused) {
    std::lock_guard<std::mutex> guard(lock_);
    for (Voice& voice : voices_) voice.paused = paused;
}

void AudioMixer::stopAllEffects() {
    std::lock_guard<std::mutex> guard(lock_);
    voices_.fill(Voice{});
}

void AudioMixer::stopPlaysOf(const Pcm& pcm) {
    std::lock_guard<std::mutex> guard(lock_);
    for (Voice& voice : voices_)
        if (voice.pcm == pcm) voice = Voice{};
}

void AudioMixer::mix(int16_t* out, int frames) {
    const size_t samples = static_cast<size_t>(frames) * Mp3Decoder::kChannels;
    {
        std::lock_guard<std::mutex> guard(lock_);
        sum_.assign(samples, 0);
        mixMusic(frames);
        for (Voice& voice : voices_)
            if (voice.pcm && !voice.paused) mixVoice(voice, frames);
    }
    for (size_t i = 0; i < samples; ++i) out[i] = static_cast<int16_t>(std::clamp(sum_[i], -32768, 32767));
}

void AudioMixer::mixMusic(int frames) {
    if (!music_ || musicPaused_) return;
    piece_.resize(static_cast<size_t>(frames) * Mp3Decoder::kChannels);
    int filled = 0;
    bool rewound = false;
    while (filled < frames) {
        const int got = music_->read(piece_.data() + filled * Mp3Decoder::kChannels, frames - filled);
        filled += got;
        if (filled == frames) break;
        // At its end: again from the start when it loops, unless it gave nothing since the last start.
        if (!musicLoop_ || (rewound && got == 0)) {
            music_.reset();
            break;
        }
        music_->rewind();
        rewound = true;
    }
    for (size_t i = 0; i < static_cast<size_t>(filled) * Mp3Decoder::kChannels; ++i) sum_[i] += piece_[i];
}

void AudioMixer::mixVoice(Voice& voice, int frames) {
    const std::vector<int16_t>& pcm = *voice.pcm;
    for (int f = 0; f < frames; ++f) {
        if (voice.at >= pcm.size()) {
            if (!voice.loop || pcm.empty()) {
                voice = Voice{};
                return;
            }
            voice.at = 0;
        }
        sum_[2 * f] += static_cast<int32_t>(std::lround(pcm[voice.at] * voice.left));
        sum_[2 * f + 1] += static_cast<int32_t>(std::lround(pcm[voice.at + 1] * voice.right));
        voice.at += 2;
    }
}

}  // namespace eng
