#pragma once
#include <map>
#include <string>
#include <vector>

#include "eng/Audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace eng {

// Music and effects through SDL_mixer. File names are found through FileUtils. Without an audio
// device it logs once and stays silent.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    bool hasDevice() const { return open_; }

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
    _Mix_Music* music(const std::string& file);
    Mix_Chunk* chunk(const std::string& file);
    int channelOf(unsigned id) const;  // -1 when that play is over or unknown

    bool open_ = false;
    std::map<std::string, _Mix_Music*> musics_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::string currentMusic_;
    std::vector<unsigned> playOnChannel_;  // the effect id each channel last started
    unsigned lastEffectId_ = 0;
};

}  // namespace eng
