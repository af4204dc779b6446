#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/sdl/AudioMixer.h"
#include "eng/Audio.h"

namespace eng {

// Music and effects (MP3 files found through FileUtils) on SDL's sound device. The device opens
// when start() is called, on a thread of its own that then loads what was preloaded, so that the
// game goes on meanwhile; what is played before the device is open sounds once it is. Without a
// device it logs once and stays silent.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    // Opens the device and loads the preloaded sounds in the background.
    void start();
    // Waits until start() is done; true when a device is open.
    bool waitUntilStarted();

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
    enum class Device { Unopened, Open, Missing };
    // A file as loaded: music keeps its encoded bytes, an effect its decoded sound; null when it
    // could not be loaded (reported once).
    struct Loaded {
        std::shared_ptr<const std::string> bytes;
        AudioMixer::Pcm pcm;
    };
    // The music asked for before the device was ready.
    struct Wanted {
        std::string file;
        bool loop = false;
        bool paused = false;
        bool operator==(const Wanted&) const = default;
    };

    void openAndLoad();
    void startWantedMusic();
    bool startMusic(const std::string& file, bool loop);
    bool openDevice();
    static void fill(void* mixer, uint8_t* stream, int length);
    void pauseMusic(bool paused);
    const Loaded& music(const std::string& file);
    const Loaded& effect(const std::string& file);
    const Loaded& load(const std::string& file, bool decode);
    static Loaded read(const std::string& file, bool decode);
    bool silent() const { return device_ == Device::Missing; }

    AudioMixer mixer_;
    std::atomic<Device> device_{Device::Unopened};
    uint32_t deviceId_ = 0;
    std::thread starter_;
    mutable std::mutex loadedLock_;
    std::map<std::string, Loaded> loaded_;                // music and effects by file name
    std::vector<std::pair<std::string, bool>> preloads_;  // (file, is an effect) asked before start
    bool ready_ = false;  // the device is open and the music asked for before is playing
    std::optional<Wanted> wanted_;
    std::string currentMusic_;
};

}  // namespace eng
