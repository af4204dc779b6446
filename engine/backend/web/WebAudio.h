#pragma once
#include <set>
#include <string>

#include "eng/Audio.h"

namespace eng {

// Music and effects through the page's Web Audio: files are read from the module's file system and
// decoded by the browser. Browsers keep sound off until the player first touches the page; what
// plays before that is heard from then on.
class WebAudio : public Audio {
public:
    WebAudio();
    ~WebAudio() override;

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

private:
    static constexpr unsigned kMusic = 0;  // the voice of the music; effects count from 1

    // The file's path once its decoding has started; empty (logged once) when it is missing.
    // The full path, its decoding under way; `toPlay`: wanted now, not only preloaded.
    std::string load(const std::string& file, const char* kind, bool toPlay);

    std::set<std::string> missing_;
    std::string currentMusic_;
    unsigned lastEffectId_ = 0;
};

}  // namespace eng
