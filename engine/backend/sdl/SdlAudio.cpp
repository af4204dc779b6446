#include "backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace eng {
namespace {
constexpr int kChannels = 16;

// The sound library prints its complaints (eight lines on a machine without a sound card) on the
// terminal unless given a handler: they belong in the log, beside the one warning the game gives.
void alsaToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    va_list args;
    va_start(args, format);
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log("ALSA lib %s:%d:(%s) %s%s%s", file, line, function, text, error ? ": " : "", error ? snd_strerror(error) : "");
}
}  // namespace

SdlAudio::SdlAudio() {
    snd_lib_error_set_handler(alsaToLog);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("no audio (%s): sound stays off", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        logWarning("no audio device (%s): sound stays off", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    playOnChannel_.assign(kChannels, 0);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, m] : musics_) Mix_FreeMusic(m);
    for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

_Mix_Music* SdlAudio::music(const std::string& file) {
    if (!open_) return nullptr;
    if (auto it = musics_.find(file); it != musics_.end()) return it->second;
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    Mix_Music* m = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!m)
        logWarning("cannot load music %s: %s", file.c_str(), path.empty() ? "missing file" : Mix_GetError());
    return musics_[file] = m;  // a failure is remembered too, so it is reported once
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    if (!open_) return nullptr;
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!c)
        logWarning("cannot load sound %s: %s", file.c_str(), path.empty() ? "missing file" : Mix_GetError());
    return chunks_[file] = c;
}

void SdlAudio::preloadBackgroundMusic(const std::string& file) { music(file); }

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    Mix_Music* m = music(file);
    if (!m) return;
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
        logWarning("cannot play music %s: %s", file.c_str(), Mix_GetError());
        return;
    }
    currentMusic_ = file;
}

void SdlAudio::stopBackgroundMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    if (releaseData && musics_.count(currentMusic_)) {
        Mix_FreeMusic(musics_[currentMusic_]);
        musics_.erase(currentMusic_);
    }
    currentMusic_.clear();
}

void SdlAudio::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

bool SdlAudio::isBackgroundMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudio::preloadEffect(const std::string& file) { chunk(file); }

// The mixer cannot change pitch; effects play at their own.
unsigned SdlAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* c = chunk(file);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the effect is dropped
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(254 * std::min(1.0f, 1 - p))),
                   static_cast<Uint8>(std::lround(254 * std::min(1.0f, 1 + p))));
    playOnChannel_[channel] = ++lastEffectId_;
    return lastEffectId_;
}

int SdlAudio::channelOf(unsigned id) const {
    if (!open_ || id == 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (playOnChannel_[channel] == id && Mix_Playing(channel)) return channel;
    return -1;
}

void SdlAudio::pauseEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SdlAudio::resumeEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlAudio::stopEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::unloadEffect(const std::string& file) {
    auto it = chunks_.find(file);
    if (it == chunks_.end()) return;
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_GetChunk(channel) == it->second) Mix_HaltChannel(channel);
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

}  // namespace eng
