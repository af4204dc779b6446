#include "backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <optional>

#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace eng {
namespace {
constexpr int kDeviceFrames = 2048;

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

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    waitUntilStarted();
    if (deviceId_ == 0) return;
    SDL_CloseAudioDevice(deviceId_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::start() {
    if (!starter_.joinable() && device_ == Device::Unopened)
        starter_ = std::thread([this] {
            openAndLoad();
            SDL_TLSCleanup();  // SDL keeps its error text per thread and frees it only for its own threads
        });
}

bool SdlAudio::waitUntilStarted() {
    if (starter_.joinable()) starter_.join();
    return device_ == Device::Open;
}

void SdlAudio::openAndLoad() {
    if (!openDevice()) return;
    std::vector<std::pair<std::string, bool>> preloads;
    {
        std::lock_guard<std::mutex> guard(loadedLock_);
        preloads.swap(preloads_);
    }
    for (const auto& [file, isEffect] : preloads) load(file, isEffect);
    startWantedMusic();
}

// The music asked for meanwhile, loaded here; the game's thread may ask for another while it loads.
void SdlAudio::startWantedMusic() {
    for (;;) {
        Wanted wanted;
        {
            std::lock_guard<std::mutex> guard(loadedLock_);
            if (!wanted_) {
                ready_ = true;
                return;
            }
            wanted = *wanted_;
        }
        music(wanted.file);
        std::lock_guard<std::mutex> guard(loadedLock_);
        if (wanted_ != wanted) continue;
        wanted_.reset();
        ready_ = true;
        if (startMusic(wanted.file, wanted.loop)) mixer_.pauseMusic(wanted.paused);
        return;
    }
}

bool SdlAudio::openDevice() {
    snd_lib_error_set_handler(alsaToLog);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("no audio (%s): sound stays off", SDL_GetError());
        device_ = Device::Missing;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Mp3Decoder::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Mp3Decoder::kChannels;
    wanted.samples = kDeviceFrames;
    wanted.callback = fill;
    wanted.userdata = &mixer_;
    // Exactly this format: SDL converts for the device when it wants another.
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (deviceId_ == 0) {
        logWarning("no audio device (%s): sound stays off", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = Device::Missing;
        return false;
    }
    device_ = Device::Open;
    SDL_PauseAudioDevice(deviceId_, 0);
    return true;
}

void SdlAudio::fill(void* mixer, uint8_t* stream, int length) {
    const int frames = length / static_cast<int>(Mp3Decoder::kChannels * sizeof(int16_t));
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<int16_t*>(stream), frames);
}

SdlAudio::Loaded SdlAudio::read(const std::string& file, bool decode) {
    const char* kind = decode ? "sound" : "music";
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    std::optional<std::string> bytes;
    if (!path.empty()) bytes = FileUtils::getInstance().getDataFromFile(path);
    if (!bytes) {
        logWarning("cannot load %s %s: missing file", kind, file.c_str());
        return {};
    }
    auto shared = std::make_shared<const std::string>(std::move(*bytes));
    std::string error;
    if (!decode) {
        // Music is decoded as it plays; a file that holds none is caught here all the same.
        Mp3Decoder probe(shared);
        int16_t frame[Mp3Decoder::kChannels];
        if (probe.read(frame, 1) == 1) return {shared, nullptr};
        error = probe.error().empty() ? "no sound in it" : probe.error();
    } else {
        auto pcm = std::make_shared<std::vector<int16_t>>();
        if (Mp3Decoder::decodeAll(shared, *pcm, error)) return {nullptr, pcm};
    }
    logWarning("cannot load %s %s: %s", kind, file.c_str(), error.c_str());
    return {};
}

// Loaded at most once: a failure is remembered too, so that it is reported once.
const SdlAudio::Loaded& SdlAudio::load(const std::string& file, bool decode) {
    {
        std::lock_guard<std::mutex> guard(loadedLock_);
        if (auto it = loaded_.find(file); it != loaded_.end()) return it->second;
    }
    Loaded fresh = read(file, decode);
    std::lock_guard<std::mutex> guard(loadedLock_);
    return loaded_.emplace(file, std::move(fresh)).first->second;  // the other thread's when it was first
}

const SdlAudio::Loaded& SdlAudio::music(const std::string& file) { return load(file, false); }
const SdlAudio::Loaded& SdlAudio::effect(const std::string& file) { return load(file, true); }

void SdlAudio::preloadBackgroundMusic(const std::string& file) {
    if (silent()) return;
    if (device_ == Device::Unopened) {
        std::lock_guard<std::mutex> guard(loadedLock_);
        if (!starter_.joinable()) {
            preloads_.emplace_back(file, false);
            return;
        }
    }
    music(file);
}

void SdlAudio::preloadEffect(const std::string& file) {
    if (silent()) return;
    if (device_ == Device::Unopened) {
        std::lock_guard<std::mutex> guard(loadedLock_);
        if (!starter_.joinable()) {
            preloads_.emplace_back(file, true);
            return;
        }
    }
    effect(file);
}

// Loaded already: with the device's thread at work, loadedLock_ may be held.
bool SdlAudio::startMusic(const std::string& file, bool loop) {
    auto it = loaded_.find(file);
    if (it == loaded_.end() || !it->second.bytes) return false;
    mixer_.playMusic(std::make_unique<Mp3Decoder>(it->second.bytes), loop);
    return true;
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (silent()) return;
    currentMusic_ = file;
    {
        std::lock_guard<std::mutex> guard(loadedLock_);
        if (!ready_) {
            wanted_ = Wanted{file, loop, false};
            return;
        }
    }
    music(file);
    std::lock_guard<std::mutex> guard(loadedLock_);
    startMusic(file, loop);
}

void SdlAudio::stopBackgroundMusic(bool releaseData) {
    std::lock_guard<std::mutex> guard(loadedLock_);
    wanted_.reset();
    mixer_.stopMusic();
    if (releaseData) loaded_.erase(currentMusic_);
    currentMusic_.clear();
}

void SdlAudio::pauseBackgroundMusic() { pauseMusic(true); }
void SdlAudio::resumeBackgroundMusic() { pauseMusic(false); }

void SdlAudio::pauseMusic(bool paused) {
    std::lock_guard<std::mutex> guard(loadedLock_);
    if (wanted_)
        wanted_->paused = paused;
    else
        mixer_.pauseMusic(paused);
}

bool SdlAudio::isBackgroundMusicPlaying() const {
    if (silent()) return false;
    std::lock_guard<std::mutex> guard(loadedLock_);
    return wanted_ ? !wanted_->paused : mixer_.musicPlaying();
}

// Effects play at their own pitch.
unsigned SdlAudio::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
    if (silent()) return 0;
    AudioMixer::Pcm pcm = effect(file).pcm;
    return pcm ? mixer_.playEffect(pcm, loop, pan, gain) : 0;
}

void SdlAudio::pauseEffect(unsigned id) { mixer_.pauseEffect(id, true); }
void SdlAudio::resumeEffect(unsigned id) { mixer_.pauseEffect(id, false); }
void SdlAudio::stopEffect(unsigned id) { mixer_.stopEffect(id); }
void SdlAudio::pauseAllEffects() { mixer_.pauseAllEffects(true); }
void SdlAudio::resumeAllEffects() { mixer_.pauseAllEffects(false); }
void SdlAudio::stopAllEffects() { mixer_.stopAllEffects(); }

void SdlAudio::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> guard(loadedLock_);
    auto it = loaded_.find(file);
    if (it == loaded_.end()) return;
    if (it->second.pcm) mixer_.stopPlaysOf(it->second.pcm);
    loaded_.erase(it);
}

}  // namespace eng
