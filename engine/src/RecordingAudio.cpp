#include "eng/RecordingAudio.h"

#include <cstdio>

namespace eng {

void RecordingAudio::preloadBackgroundMusic(const std::string& file) { record("preloadBackgroundMusic " + file); }

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic " + file + (loop ? " loop" : " once"));
    music_ = file;
    paused_ = false;
}

void RecordingAudio::stopBackgroundMusic(bool releaseData) {
    record(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    music_.clear();
    paused_ = false;
}

void RecordingAudio::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // With no music set there is nothing to pause, so a pause is not carried over to music played
    // later.
    paused_ = !music_.empty();
}

void RecordingAudio::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    paused_ = false;
}

bool RecordingAudio::isBackgroundMusicPlaying() const { return !music_.empty() && !paused_; }

void RecordingAudio::preloadEffect(const std::string& file) { record("preloadEffect " + file); }

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    char settings[96];
    std::snprintf(settings, sizeof settings, " %s pitch=%g pan=%g gain=%g id=%u", loop ? "loop" : "once", pitch, pan,
                  gain, ++lastEffectId_);
    record("playEffect " + file + settings);
    effects_.push_back(file);
    return lastEffectId_;
}

void RecordingAudio::pauseEffect(unsigned id) { record("pauseEffect " + std::to_string(id)); }
void RecordingAudio::resumeEffect(unsigned id) { record("resumeEffect " + std::to_string(id)); }
void RecordingAudio::stopEffect(unsigned id) { record("stopEffect " + std::to_string(id)); }
void RecordingAudio::pauseAllEffects() { record("pauseAllEffects"); }
void RecordingAudio::resumeAllEffects() { record("resumeAllEffects"); }
void RecordingAudio::stopAllEffects() { record("stopAllEffects"); }
void RecordingAudio::unloadEffect(const std::string& file) { record("unloadEffect " + file); }

}  // namespace eng
