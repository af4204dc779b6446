#pragma once
#include <string>
#include <vector>

#include "eng/Audio.h"

namespace eng {

// Plays nothing; writes every call as a line ("playBackgroundMusic music_1.mp3 loop",
// "playEffect sound_1.mp3 once id=3") and keeps the state a player would have.
class RecordingAudio : public Audio {
public:
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& file) override;

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() {
        calls_.clear();
        effects_.clear();
    }
    // The music started last and not stopped since ("" = none); it may be paused.
    const std::string& currentMusic() const { return music_; }
    bool isMusicPaused() const { return paused_; }
    // Files of every effect played, in order, since the last clearCalls().
    const std::vector<std::string>& effectsPlayed() const { return effects_; }

private:
    void record(std::string line) { calls_.push_back(std::move(line)); }

    std::vector<std::string> calls_;
    std::vector<std::string> effects_;
    std::string music_;
    bool paused_ = false;
    unsigned lastEffectId_ = 0;
};

}  // namespace eng
