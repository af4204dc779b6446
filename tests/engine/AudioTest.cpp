/*
 * Tests two implementations of the audio interface, one that writes calls down as text and one
 * that plays through SDL. The recorder is compared with an exact list of strings and is also
 * checked as the instance in use when no other is set. The SDL test generates its own WAV files
 * and by default runs on the dummy driver, so it needs no sound hardware.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "MediaTestSupport.h"
#include "backend/sdl/SdlAudio.h"
#include "eng/Audio.h"
#include "eng/RecordingAudio.h"

using namespace eng;
using namespace media_test;

namespace {

// A short 16-bit mono WAV of silence.
std::string wav(int samples) {
    // Writes the lowest byte first, as WAV headers need: le(22050, 4) gives the bytes 22 56 00 00
    // in hex.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // A sample takes two bytes, so wav(22050) carries 44100 data bytes and a RIFF size of 44136,
    // which leaves out the first eight bytes of the file.
    uint32_t data = static_cast<uint32_t>(samples) * 2;
    return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) +
           le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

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
    saveText("sound_1.wav", wav(22050));  // half a second
    saveText("music_1.wav", wav(44100));
    SdlAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    audio.playBackgroundMusic("music_1.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    unsigned id = audio.playEffect("sound_1.wav", true);
    EXPECT_NE(id, 0u);
    audio.pauseEffect(id);
    audio.resumeEffect(id);
    audio.stopEffect(id);
    // A stopped effect's id is not handed out again to the next one, so a caller that kept it does
    // not reach the new sound.
    EXPECT_NE(audio.playEffect("sound_1.wav"), id);
    audio.stopAllEffects();
    audio.unloadEffect("sound_1.wav");

    // Id 0 means that nothing was started. Both calls fail, yet the log count below expects one
    // line for the file.
    EXPECT_EQ(audio.playEffect("sound_9.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("sound_9.mp3"), 0u);
    audio.playBackgroundMusic("music_9.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(logged("cannot load sound sound_9.mp3: missing file"), 1u);
    EXPECT_EQ(logged("cannot load music music_9.mp3: missing file"), 1u);
}

}  // namespace
