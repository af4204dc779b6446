#pragma once
#include <string>

namespace eng {

// Music (one piece at a time) and sound effects, by file name. The instance in force is a
// RecordingAudio until the application installs a real one.
class Audio {
public:
    static Audio* getInstance();
    // Not owned; null puts the recording default back.
    static void setInstance(Audio* audio);

    virtual ~Audio() = default;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    // An id for pausing, resuming or stopping this one play; 0 when it could not play.
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                float gain = 1.0f) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void unloadEffect(const std::string& file) = 0;
};

}  // namespace eng
