#include "core/GameAudio.h"

#include "core/WhyUserDefault.h"
#include "eng/Audio.h"

std::string GameAudio::musicFile(int n) { return "music_" + std::to_string(n) + ".mp3"; }
std::string GameAudio::soundFile(int n) { return "sound_" + std::to_string(n) + ".mp3"; }

GameAudio::GameAudio() {
    PreloadMusic();
    PreloadSound();
    currentMusic = 0;
}

void GameAudio::PreloadMusic() {
    for (int n = 1; n <= kMusicCount; ++n) eng::Audio::getInstance()->preloadBackgroundMusic(musicFile(n));
}

void GameAudio::PreloadSound() {
    for (int n = 1; n <= kSoundCount; ++n) eng::Audio::getInstance()->preloadEffect(soundFile(n));
}

bool GameAudio::soundOn() { return WhyUserDefault::shared()->loadBool("ismusic"); }

void GameAudio::playMusci(int n) {
    // With the switch off this returns early and does not silence a track that is already playing;
    // that takes stopMusic.
    if (!soundOn() || n == currentMusic) return;
    eng::Audio* audio = eng::Audio::getInstance();
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic(musicFile(n), true);
    currentMusic = n;
}

void GameAudio::playEffect(int n) {
    if (!soundOn()) return;
    eng::Audio::getInstance()->playEffect(soundFile(n), false, 1.0f, 0.0f, 1.0f);
}

void GameAudio::stopMusic() {
    // Without this reset, playMusci(3) after stopping track 3 would still see it as current and
    // stay silent.
    currentMusic = 0;
    eng::Audio* audio = eng::Audio::getInstance();
    audio->stopBackgroundMusic(false);
    audio->stopAllEffects();
}

void GameAudio::pauseMusic() {
    eng::Audio* audio = eng::Audio::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
}

void GameAudio::resumeMusic() {
    eng::Audio* audio = eng::Audio::getInstance();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
}
