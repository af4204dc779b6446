#pragma once
#include <string>

#include "eng/Ref.h"

// Music and effects by number ("music_%d.mp3", "sound_%d.mp3"). The store's "ismusic" switch
// governs both.
class GameAudio : public eng::Ref {
public:
    GameAudio();

    void PreloadMusic();
    void PreloadSound();
    void playMusci(int n);
    void playEffect(int n);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    int currentMusic = 0;  // 0 = none

    static constexpr int kMusicCount = 9;
    static constexpr int kSoundCount = 10;
    static std::string musicFile(int n);
    static std::string soundFile(int n);

private:
    static bool soundOn();
};
