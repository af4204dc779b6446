#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "MediaTestSupport.h"
#include "backend/sdl/AudioMixer.h"
#include "backend/sdl/Mp3Decoder.h"
#include "backend/sdl/SdlAudio.h"
#include "eng/Audio.h"
#include "eng/RecordingAudio.h"

using namespace eng;
using namespace media_test;

namespace {

// 0.3 s of a 440 Hz tone at 22.05 kHz, mono, as the pack's sounds are encoded.
std::string tone() {
    std::ifstream in(PELLOWIN_ENGINE_TEST_DATA "/tone.mp3", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::shared_ptr<const std::string> toneBytes() { return std::make_shared<const std::string>(tone()); }

constexpr int kToneFrames = Mp3Decoder::kRate * 3 / 10;

TEST(RecordingAudio, RecordsCallsAndKeepsMusicState) {
    RecordingAudio audio;
    audio.preloadBackgroundMusic("music_1.mp3");
    audio.playBackgroundMusic("music_1.mp3", true);
    EXPECT_EQ(audio.currentMusic(), "music_1.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Paused and stopped music both count as not playing. This flag tells them apart, and stopping
    // also empties currentMusic.
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    unsigned first = audio.playEffect("sound_1.mp3", false, 1.0f, 0.0f, 1.0f);
    // Leaves out the optional arguments; the expected line shows their defaults as once, pitch 1,
    // pan 0 and gain 1.
    unsigned second = audio.playEffect("sound_7.mp3");
    EXPECT_NE(first, second);
    audio.stopEffect(second);
    audio.stopBackgroundMusic();
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    const std::vector<std::string> expected = {
        "preloadBackgroundMusic music_1.mp3",
        "playBackgroundMusic music_1.mp3 loop",
        "pauseBackgroundMusic",
        "resumeBackgroundMusic",
        "playEffect sound_1.mp3 once pitch=1 pan=0 gain=1 id=1",
        "playEffect sound_7.mp3 once pitch=1 pan=0 gain=1 id=2",
        "stopEffect 2",
        "stopBackgroundMusic",
    };
    EXPECT_EQ(audio.calls(), expected);
    EXPECT_EQ(audio.effectsPlayed(), (std::vector<std::string>{"sound_1.mp3", "sound_7.mp3"}));
    // Clearing the calls also forgets the effects played.
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_TRUE(audio.effectsPlayed().empty());
}

TEST(Audio, RecordingIsTheDefaultUntilAnotherIsSet) {
    Audio* fallback = Audio::getInstance();
    ASSERT_NE(dynamic_cast<RecordingAudio*>(fallback), nullptr);
    RecordingAudio other;
    Audio::setInstance(&other);
    EXPECT_EQ(Audio::getInstance(), &other);
    // The other recorder is a local, so the pointer to it must be dropped before the test ends.
    // Null brings back the same fallback object and not a new one.
    Audio::setInstance(nullptr);
    EXPECT_EQ(Audio::getInstance(), fallback);
}

class SdlAudioTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The last argument, 0, keeps a driver already chosen in the environment. The variable has
        // to be set before SDL opens its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

TEST_F(SdlAudioTest, PlaysLoopsStopsAndReportsMissingFilesOnce) {
    saveText("sound_1.mp3", tone());
    saveText("music_1.mp3", tone());
    SdlAudio audio;
    audio.start();
    ASSERT_TRUE(audio.waitUntilStarted());
    audio.playBackgroundMusic("music_1.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    unsigned id = audio.playEffect("sound_1.mp3", true);
    EXPECT_NE(id, 0u);
    audio.pauseEffect(id);
    audio.resumeEffect(id);
    audio.stopEffect(id);
    EXPECT_NE(audio.playEffect("sound_1.mp3"), id);
    audio.stopAllEffects();
    audio.unloadEffect("sound_1.mp3");

    EXPECT_EQ(audio.playEffect("sound_9.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("sound_9.mp3"), 0u);
    audio.playBackgroundMusic("music_9.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    saveText("sound_2.mp3", "not a sound at all");
    EXPECT_EQ(audio.playEffect("sound_2.mp3"), 0u);
    EXPECT_EQ(logged("cannot load sound sound_9.mp3: missing file"), 1u);
    EXPECT_EQ(logged("cannot load music music_9.mp3: missing file"), 1u);
    EXPECT_EQ(logged("cannot load sound sound_2.mp3: no sound in it"), 1u);
}

// The title asks for its music and preloads every sound before its first frame; the device opens
// after it. What was asked for then sounds once the device is open, and what was preloaded is loaded
// by then, each file once, its failure reported once.
TEST_F(SdlAudioTest, WhatIsAskedForBeforeTheDeviceOpensPlaysOnceItIs) {
    saveText("music_1.mp3", tone());
    saveText("sound_1.mp3", tone());
    SdlAudio audio;
    audio.preloadBackgroundMusic("music_1.mp3");
    audio.preloadEffect("sound_1.mp3");
    audio.preloadEffect("sound_3.mp3");
    EXPECT_TRUE(LogCapture::lines().empty()) << "nothing is loaded before start()";
    audio.playBackgroundMusic("music_1.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_NE(audio.playEffect("sound_1.mp3"), 0u);
    audio.start();
    ASSERT_TRUE(audio.waitUntilStarted());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.playEffect("sound_3.mp3"), 0u);
    EXPECT_EQ(logged("cannot load sound sound_3.mp3: missing file"), 1u);
}

TEST(Mp3Decoder, DecodesToStereoAtTheMixersRateAndAgainAfterRewinding) {
    std::vector<int16_t> pcm;
    std::string error;
    ASSERT_TRUE(Mp3Decoder::decodeAll(toneBytes(), pcm, error)) << error;
    const int frames = static_cast<int>(pcm.size() / 2);
    // The encoder pads the start and the end by a frame or so.
    EXPECT_GE(frames, kToneFrames);
    EXPECT_LT(frames, kToneFrames + Mp3Decoder::kRate / 10);
    int16_t loudest = 0;
    for (size_t i = 0; i < pcm.size(); i += 2) {
        EXPECT_EQ(pcm[i], pcm[i + 1]) << "mono comes out on both sides";
        loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(pcm[i])));
    }
    EXPECT_GT(loudest, 8000);

    Mp3Decoder decoder(toneBytes());
    std::vector<int16_t> first(pcm.size()), again(pcm.size());
    EXPECT_EQ(decoder.read(first.data(), frames), frames);
    EXPECT_EQ(decoder.read(first.data(), 1), 0);
    decoder.rewind();
    EXPECT_EQ(decoder.read(again.data(), frames), frames);
    EXPECT_EQ(again, pcm);
}

TEST(Mp3Decoder, RefusesWhatHoldsNoSound) {
    std::vector<int16_t> pcm;
    std::string error;
    for (const std::string& bytes : {std::string(), std::string("ID3 and nothing after"), std::string(5000, 'x')}) {
        EXPECT_FALSE(Mp3Decoder::decodeAll(std::make_shared<const std::string>(bytes), pcm, error));
        EXPECT_FALSE(error.empty());
    }
}

// A constant effect: each side of the mix says how loud it is played there.
AudioMixer::Pcm constant(int frames, int16_t value) {
    return std::make_shared<const std::vector<int16_t>>(static_cast<size_t>(frames) * 2, value);
}

std::vector<int16_t> mixed(AudioMixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, EffectsAddUpWithTheirGainAndPanAndEndUnlessTheyLoop) {
    AudioMixer mixer;
    unsigned centre = mixer.playEffect(constant(4, 1000), false, 0, 1);
    unsigned left = mixer.playEffect(constant(8, 1000), true, -1, 0.5f);
    EXPECT_NE(centre, left);
    std::vector<int16_t> out = mixed(mixer, 6);
    EXPECT_EQ(out[0], 1500);  // left: both
    EXPECT_EQ(out[1], 1000);  // right: the centred one only
    EXPECT_EQ(out[10], 500);  // after the first ended
    EXPECT_EQ(out[11], 0);
    out = mixed(mixer, 4);  // the looping one goes round
    EXPECT_EQ(out[6], 500);
    mixer.pauseEffect(left, true);
    EXPECT_EQ(mixed(mixer, 2)[0], 0);
    mixer.pauseEffect(left, false);
    EXPECT_EQ(mixed(mixer, 2)[0], 500);
    mixer.stopEffect(left);
    EXPECT_EQ(mixed(mixer, 2)[0], 0);
}

TEST(AudioMixer, ClipsTheSumDropsAnEffectWhenEveryVoiceIsBusyAndStopsPlaysOfASound) {
    AudioMixer mixer;
    AudioMixer::Pcm loud = constant(100, 30000);
    for (int i = 0; i < AudioMixer::kVoices; ++i) EXPECT_NE(mixer.playEffect(loud, true, 0, 1), 0u);
    EXPECT_EQ(mixer.playEffect(loud, true, 0, 1), 0u);
    EXPECT_EQ(mixed(mixer, 1)[0], 32767);
    mixer.stopPlaysOf(loud);
    EXPECT_EQ(mixed(mixer, 1)[0], 0);
    EXPECT_NE(mixer.playEffect(constant(10, -30000), false, 0, 1), 0u);
    EXPECT_NE(mixer.playEffect(constant(10, -30000), false, 0, 1), 0u);
    EXPECT_EQ(mixed(mixer, 1)[0], -32768);
}

TEST(AudioMixer, MusicLoopsWhenAskedAndEndsOtherwise) {
    std::vector<int16_t> pcm;
    std::string error;
    ASSERT_TRUE(Mp3Decoder::decodeAll(toneBytes(), pcm, error));
    const int frames = static_cast<int>(pcm.size() / 2);
    for (bool loop : {false, true}) {
        AudioMixer mixer;
        mixer.playMusic(std::make_unique<Mp3Decoder>(toneBytes()), loop);
        EXPECT_TRUE(mixer.musicPlaying());
        std::vector<int16_t> out = mixed(mixer, frames * 2);
        EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + frames * 2), pcm);
        if (loop) {
            EXPECT_EQ(std::vector<int16_t>(out.begin() + frames * 2, out.end()), pcm) << "the second time round";
            EXPECT_TRUE(mixer.musicPlaying());
        } else {
            EXPECT_EQ(std::vector<int16_t>(out.begin() + frames * 2, out.end()), std::vector<int16_t>(pcm.size(), 0));
            EXPECT_FALSE(mixer.musicPlaying());
        }
    }
    AudioMixer mixer;
    mixer.playMusic(std::make_unique<Mp3Decoder>(toneBytes()), true);
    mixer.pauseMusic(true);
    EXPECT_FALSE(mixer.musicPlaying());
    EXPECT_EQ(mixed(mixer, 4), std::vector<int16_t>(8, 0));
    mixer.pauseMusic(false);
    EXPECT_EQ(mixed(mixer, 4), std::vector<int16_t>(pcm.begin(), pcm.begin() + 8)) << "a pause resumes where it was";
    mixer.stopMusic();
    EXPECT_FALSE(mixer.musicPlaying());
}

}  // namespace
