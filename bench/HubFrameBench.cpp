// One frame of the home hub at its busiest while the player stays on it: the heroine in a full
// outfit blinking, every button in, the pulsing marks, the chatter bubble up, the resource display
// ticking, and a finger on the screen (every frame one touch phase, on a spot where nothing answers
// it, so that every listener is asked). Measured once without drawing (input, actions, updates,
// timers, the autorelease pool) and once with the draw on the off-screen device.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AppDelegate.h"
#include "app/GamePaths.h"
#include "core/BoPoint.h"
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/SpriteFrameCache.h"
#include "home/MainLayer.h"
#include "home/talkLayer.h"
#include "testing/Harness.h"

namespace {

// Below the heroine, between the two bottom buttons, clear of every chatter bubble.
const eng::Vec2 kIdleFinger{320, 250};

// Every slot the content pack has pictures for (none for glasses and scarves), so that the heroine
// is drawn with as many layers as she can wear.
const TextMap kFullOutfit = {{"punderwear", "4"}, {"pcoat", "1"},      {"pjacket", "1"},  {"ptrouser", "1"},
                             {"psuit", "0"},      {"psock", "1"},      {"pshoe", "6"},    {"pneck", "1"},
                             {"phandLeft", "0"},  {"phandRight", "1"}, {"pbagleft", "0"}, {"pbagRight", "1"},
                             {"pear", "1"},       {"pglass", "0"},     {"phead", "1"},    {"pscarf", "0"},
                             {"pshadow", "1"},    {"pbrow", "1"},      {"pcolord", "1"},  {"peye", "1"},
                             {"pface", "1"},      {"plip", "1"},       {"pbody", "1"},    {"phair", "1"}};

// The hub on the harness, built once: what a launch loads stays loaded for the process.
class HubOnStage {
public:
    static HubOnStage& get() {
        // Never destroyed: it runs on engine singletons that may already be gone at exit.
        static HubOnStage* hub = new HubOnStage();
        return *hub;
    }

    bool ready() const { return ready_; }
    const std::string& problem() const { return problem_; }

    void frame() {
        eng::Director* director = eng::Director::getInstance();
        switch (touchPhase_++ % 3) {
            case 0: director->touchBegan(1, kIdleFinger); break;
            case 1: director->touchMoved(1, kIdleFinger); break;
            default: director->touchEnded(1, kIdleFinger); break;
        }
        harness_.step();
    }

    void setDrawing(bool drawing) { harness_.setDrawsEveryFrame(drawing); }

private:
    HubOnStage() {
        eng::LogCapture::setQuiet(true);
        const auto saveDir = std::filesystem::temp_directory_path() / "pellowin-bench-hub";
        std::filesystem::remove_all(saveDir);
        if (!GamePaths::apply("", saveDir.string(), problem_)) return;
        WhyUserDefault::purgeShared();
        DesktopHost::getInstance().setAnswer("c2d_canshowOw", true);  // one more button
        AppDelegate::installStoryEvents();
        prepareProfile();
        // The title loads the common atlas for the whole run.
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        harness_.runScene(MainLayer::createScene());
        // Past the launch fade and the slide-in, until the first chatter bubble is up.
        setDrawing(false);
        harness_.advance(talkLayer::kBubbleSeconds + 1.0);
        setDrawing(true);
        ready_ = checkBusy();
    }

    static void prepareProfile() {
        GameManager* manager = GameManager::shareGameManager();
        Player* player = manager->player;
        player->newGameFile();
        BoPlayerModel& profile = player->boPlayermodel;
        profile.tutorialDone = 1;
        profile.outfit = kFullOutfit;
        profile.npcAffinity[0] = "10";  // a friend's gift is waiting: the heart pulses
        profile.lastSignInTime = static_cast<int64_t>(BoPoint::getNowTime());  // today's gift taken
        // The guide's last step done: its tasks, listed first, can be claimed, so the task mark pulses.
        manager->guideSteps.push_back("guide6");
    }

    bool checkBusy() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        auto* hub =
            scene && !scene->getChildren().empty() ? dynamic_cast<MainLayer*>(scene->getChildren().front()) : nullptr;
        for (const std::string& line : harness_.logLines())
            if (line.find("missing picture") != std::string::npos) problem_ = line;
        if (!problem_.empty()) return false;
        if (!hub)
            problem_ = "the hub is not on stage";
        else if (harness_.findPicture("img_heart.png").empty())
            problem_ = "no friend heart on the hub";
        else if (harness_.findPicture("img_mark.png").empty())
            problem_ = "no task mark on the hub";
        else if (harness_.findPicture("bg_bubble1.png").empty() && harness_.findPicture("bg_bubble2.png").empty() &&
                 harness_.findPicture("bg_bubble3.png").empty())
            problem_ = "no chatter bubble on the hub";
        return problem_.empty();
    }

    eng::Harness harness_;
    unsigned touchPhase_ = 0;
    bool ready_ = false;
    std::string problem_;
};

void runFrames(benchmark::State& state, bool drawing) {
    HubOnStage& hub = HubOnStage::get();
    if (!hub.ready()) {
        state.SkipWithError(hub.problem().c_str());
        return;
    }
    hub.setDrawing(drawing);
    for (auto _ : state) hub.frame();
    hub.setDrawing(true);
}

void BM_HubFrameWithoutDrawing(benchmark::State& state) { runFrames(state, false); }
BENCHMARK(BM_HubFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_HubFrameDrawn(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(BM_HubFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
