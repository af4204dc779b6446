#include "core/GameAudio.h"

#include "../ScratchFixture.h"
#include "eng/RecordingAudio.h"

namespace {

class GameAudioTest : public ScratchFixture {
protected:
    void SetUp() override {
        ScratchFixture::SetUp();
        // Music and effects both depend on this stored switch, so it is turned on for the tests
        // that expect playback.
        WhyUserDefault::shared()->saveBool("ismusic", true);
        eng::Audio::setInstance(&recorder_);
    }
    void TearDown() override {
        // The engine holds a plain pointer to recorder_, which dies with the fixture, so it is
        // taken back first.
        eng::Audio::setInstance(nullptr);
        ScratchFixture::TearDown();
    }
    // Keeps the calls that name BackgroundMusic, in their order, so effect calls do not disturb
    // the comparison.
    std::vector<std::string> musicCalls() const {
        std::vector<std::string> calls;
        for (const auto& c : recorder_.calls())
            if (c.find("BackgroundMusic") != std::string::npos) calls.push_back(c);
        return calls;
    }

    eng::RecordingAudio recorder_;
};

// Nine and ten make 19 calls, the musics first: index 8 is the last music and index 9 the first
// effect. A currentMusic of 0 means that none has been started.
TEST_F(GameAudioTest, PreloadsNineMusicsAndTenEffects) {
    GameAudio audio;
    const auto& calls = recorder_.calls();
    ASSERT_EQ(calls.size(), 19u);
    EXPECT_EQ(calls.front(), "preloadBackgroundMusic music_1.mp3");
    EXPECT_EQ(calls[8], "preloadBackgroundMusic music_9.mp3");
    EXPECT_EQ(calls[9], "preloadEffect sound_1.mp3");
    EXPECT_EQ(calls.back(), "preloadEffect sound_10.mp3");
    EXPECT_EQ(audio.currentMusic, 0);
}

TEST_F(GameAudioTest, SameMusicDoesNotRestartAndStopLetsItStartAgain) {
    GameAudio audio;
    recorder_.clearCalls();
    audio.playMusci(1);
    audio.playMusci(1);
    audio.playMusci(2);
    audio.playMusci(2);
    EXPECT_EQ(musicCalls(), (std::vector<std::string>{"stopBackgroundMusic", "playBackgroundMusic music_1.mp3 loop",
                                                      "stopBackgroundMusic", "playBackgroundMusic music_2.mp3 loop"}));
    EXPECT_EQ(audio.currentMusic, 2);

    audio.stopMusic();
    EXPECT_EQ(audio.currentMusic, 0);
    EXPECT_EQ(recorder_.currentMusic(), "");
    EXPECT_EQ(recorder_.calls().back(), "stopAllEffects");
    audio.playMusci(2);
    EXPECT_EQ(recorder_.currentMusic(), "music_2.mp3");
    EXPECT_EQ(audio.currentMusic, 2);
}

// The switch is read at each request and not just at construction. A refused request leaves the
// state alone: currentMusic stays 1 although 3 was asked for.
TEST_F(GameAudioTest, SoundSwitchOffPlaysNothingAndKeepsCurrentMusic) {
    GameAudio audio;
    audio.playMusci(1);
    WhyUserDefault::shared()->saveBool("ismusic", false);
    recorder_.clearCalls();
    audio.playMusci(3);
    audio.playEffect(1);
    EXPECT_TRUE(recorder_.calls().empty());
    EXPECT_EQ(audio.currentMusic, 1);
}

TEST_F(GameAudioTest, EffectPlaysOnceAtNormalPitchPanAndGain) {
    GameAudio audio;
    recorder_.clearCalls();
    audio.playEffect(7);
    ASSERT_EQ(recorder_.calls().size(), 1u);
    // rfind limited to position 0 tests the beginning of the call, so what follows the gain is not
    // compared.
    EXPECT_EQ(recorder_.calls()[0].rfind("playEffect sound_7.mp3 once pitch=1 pan=0 gain=1 ", 0), 0u)
        << recorder_.calls()[0];
}

TEST_F(GameAudioTest, PauseAndResumeCoverMusicAndEffects) {
    GameAudio audio;
    audio.playMusci(1);
    recorder_.clearCalls();
    audio.pauseMusic();
    EXPECT_TRUE(recorder_.isMusicPaused());
    audio.resumeMusic();
    EXPECT_EQ(recorder_.calls(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects",
                                                           "resumeBackgroundMusic", "resumeAllEffects"}));
}

}  // namespace
