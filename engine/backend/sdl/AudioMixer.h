#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/sdl/Mp3Decoder.h"

namespace eng {

// What sounds at once: one piece of music and up to kVoices effects, mixed into 16-bit stereo at
// Mp3Decoder's rate. The game's thread changes it while the sound device's thread mixes it.
class AudioMixer {
public:
    static constexpr int kVoices = 16;
    using Pcm = std::shared_ptr<const std::vector<int16_t>>;  // stereo frames in the mixer's format

    void playMusic(std::unique_ptr<Mp3Decoder> music, bool loop);
    void stopMusic();
    void pauseMusic(bool paused);
    // Chosen, not paused and not over.
    bool musicPlaying() const;

    // The play's id, or 0 when every voice is busy (the effect is dropped).
    unsigned playEffect(Pcm pcm, bool loop, float pan, float gain);
    void pauseEffect(unsigned id, bool paused);
    void stopEffect(unsigned id);
    void pauseAllEffects(bool paused);
    void stopAllEffects();
    // Stops every play of this sound (it is being unloaded).
    void stopPlaysOf(const Pcm& pcm);

    // The next `frames` stereo frames of everything that plays, into `out`.
    void mix(int16_t* out, int frames);

private:
    struct Voice {
        Pcm pcm;
        size_t at = 0;  // samples played
        bool loop = false;
        bool paused = false;
        float left = 1, right = 1;
        unsigned id = 0;
    };
    Voice* voiceOf(unsigned id);
    void mixMusic(int frames);
    void mixVoice(Voice& voice, int frames);

    mutable std::mutex lock_;
    std::unique_ptr<Mp3Decoder> music_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    std::array<Voice, kVoices> voices_;
    unsigned lastId_ = 0;
    std::vector<int32_t> sum_;
    std::vector<int16_t> piece_;
};

}  // namespace eng
