#include "app/flow/FlowRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "app/AppDelegate.h"
#include "app/flow/FlowStorySteps.h"
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/ProfileSchema.h"
#include "core/Tandrel_android.h"
#include "core/WhyUserDefault.h"
#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/EditBox.h"
#include "eng/Log.h"
#include "eng/Random.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"
#include "testing/Harness.h"

namespace fs = std::filesystem;

namespace {

constexpr double kDefaultWaitSeconds = 10;
constexpr double kLaunchFadeLimit = 5;

int count(const FlowStep& step, size_t index) { return step.hasArg(index) ? std::atoi(step.arg(index).c_str()) : 1; }

double number(const FlowStep& step, size_t index) { return std::strtod(step.arg(index).c_str(), nullptr); }

eng::Vec2 point(const FlowStep& step, size_t first) {
    return {static_cast<float>(number(step, first)), static_cast<float>(number(step, first + 1))};
}

std::string nth(int n, const std::string& what) {
    return n == 1 ? "a visible " + what : "a visible " + what + " number " + std::to_string(n);
}

std::string howMany(size_t found) { return found == 0 ? "none" : "only " + std::to_string(found); }

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

std::string className(const eng::Node* node) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : typeid(*node).name();
    std::free(name);
    return result;
}

int musicNumber(const std::string& file) {
    int n = 0;
    return std::sscanf(file.c_str(), "music_%d.mp3", &n) == 1 ? n : -1;
}

// Checks and marks leave the game alone: an effect heard before them still counts after them.
bool isCheck(const std::string& name) { return name.rfind("expect", 0) == 0 || name == "mark"; }

std::string sinceWhat(const FlowStep& step) { return step.hasArg(1) ? " since mark " + step.arg(1) : ""; }

std::string pointText(const eng::Vec2& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}

}  // namespace

FlowRunner::FlowRunner(const LaunchOptions& options, const std::vector<FlowStep>& steps, std::string saveDir)
    : options_(options), steps_(steps), saveDir_(std::move(saveDir)) {}

FlowRunner::~FlowRunner() = default;

const std::map<std::string, FlowRunner::Handler>& FlowRunner::handlers() {
    static const std::map<std::string, Handler> table = {
        {"tap", &FlowRunner::tap},
        {"tap-text", &FlowRunner::tapText},
        {"tap-at", &FlowRunner::tapAt},
        {"press", &FlowRunner::press},
        {"move", &FlowRunner::move},
        {"release", &FlowRunner::release},
        {"drag", &FlowRunner::drag},
        {"type", &FlowRunner::type},
        {"key", &FlowRunner::key},
        {"wait", &FlowRunner::wait},
        {"wait-for", &FlowRunner::waitFor},
        {"wait-gone", &FlowRunner::waitGone},
        {"clock", &FlowRunner::clock},
        {"play-events", &FlowRunner::playEvents},
        {"choose", &FlowRunner::choose},
        {"expect", &FlowRunner::expect},
        {"expect-not", &FlowRunner::expectNot},
        {"expect-text", &FlowRunner::expectText},
        {"expect-not-text", &FlowRunner::expectNotText},
        {"expect-scene", &FlowRunner::expectScene},
        {"expect-profile", &FlowRunner::expectProfile},
        {"expect-store", &FlowRunner::expectStore},
        {"expect-file", &FlowRunner::expectFile},
        {"expect-log", &FlowRunner::expectLog},
        {"expect-no-log", &FlowRunner::expectNoLog},
        {"mark", &FlowRunner::mark},
        {"expect-opacity", &FlowRunner::expectOpacity},
        {"expect-at", &FlowRunner::expectAt},
        {"seed", &FlowRunner::seed},
        {"expect-music", &FlowRunner::expectMusic},
        {"expect-effect", &FlowRunner::expectEffect},
        {"screenshot", &FlowRunner::screenshot},
        {"host", &FlowRunner::host},
        {"host-call", &FlowRunner::hostCall},
    };
    return table;
}

FlowOutcome FlowRunner::run(const FlowLaunch& launch) {
    begin(launch);
    for (;;)
        if (auto outcome = next()) return *outcome;
}

void FlowRunner::begin(const FlowLaunch& launch) {
    earlierLog_ = launch.earlierLog;
    marks_ = launch.marks;
    // The host lives outside the game: what the flow told it before a restart still holds.
    for (size_t i = 0; i < launch.firstStep && i < steps_.size(); ++i)
        if (steps_[i].name == "host") host(steps_[i]);
    launchGame(launch);
    next_ = launch.firstStep;
    checkedLines_ = 0;
}

std::optional<FlowOutcome> FlowRunner::next() {
    if (next_ >= steps_.size()) return FlowOutcome{FlowOutcome::Kind::Passed, steps_.size(), {}};
    const size_t i = next_++;
    const FlowStep& step = steps_[i];
    if (stepStarted_) stepStarted_(i);
    if (step.name == "restart")
        return FlowOutcome{FlowOutcome::Kind::Restart,
                           i + 1,
                           {i + 1, eng::Clock::nowMicroseconds(), seed_, restartsSinceSeed_ + 1, wholeLog(), marks_}};
    Verdict verdict = perform(step);
    if (verdict.held) verdict = missingPictureSince(checkedLines_);
    if (!verdict.held) {
        report(step, verdict);
        return FlowOutcome{FlowOutcome::Kind::Failed, i, {}};
    }
    return std::nullopt;
}

void FlowRunner::launchGame(const FlowLaunch& launch) {
    harness_ = std::make_unique<eng::Harness>(launch.clockMicros);
    harness_->setDrawsEveryFrame(options_.drawFrames);
    story_ = std::make_unique<FlowStorySteps>(*harness_);
    app_ = std::make_unique<AppDelegate>();
    if (launch.seed) app_->setSeed(eng::Random::derive(*launch.seed, launch.restartsSinceSeed));
    if (launch.seed && launch.restartsSinceSeed > 0)
        eng::log("the flow's restart %llu after seed %llu", static_cast<unsigned long long>(launch.restartsSinceSeed),
                 static_cast<unsigned long long>(*launch.seed));
    app_->applicationDidFinishLaunching();
    // A launch that seeded itself from the clock starts the series its restarts continue.
    seed_ = launch.seed.value_or(eng::Random::currentSeed());
    restartsSinceSeed_ = launch.seed ? launch.restartsSinceSeed : 0;
    // A flow starts once the title has faded in and takes touches.
    runUntil([] { return !eng::Director::getInstance()->isInTransition(); }, kLaunchFadeLimit);
}

FlowRunner::Verdict FlowRunner::perform(const FlowStep& step) {
    if (!isCheck(step.name)) effectMark_ = harness_->audio().effectsPlayed().size();
    return (this->*handlers().at(step.name))(step);
}

FlowRunner::Verdict FlowRunner::missingPictureSince(size_t& checkedLines) const {
    const auto& lines = harness_->logLines();
    for (; checkedLines < lines.size(); ++checkedLines)
        if (lines[checkedLines].find("missing picture:") != std::string::npos)
            return fail("no missing picture", lines[checkedLines++]);
    return {};
}

void FlowRunner::report(const FlowStep& step, const Verdict& verdict) const {
    std::printf("%s:%d: %s: %s / %s\n", options_.flowFile.c_str(), step.line, step.source.c_str(),
                verdict.expected.c_str(), verdict.found.c_str());
    std::string shot = screenshotPath("failed-line-" + std::to_string(step.line));
    if (harness_->saveScreenshot(shot))
        std::printf("screenshot: %s\n", shot.c_str());
    else
        std::printf("no screenshot could be written to %s\n", shot.c_str());
}

size_t FlowRunner::wholeLogSize() const { return earlierLog_.size() + harness_->logLines().size(); }

std::vector<std::string> FlowRunner::logSince(const FlowStep& step, size_t index) const {
    std::vector<std::string> lines = wholeLog();
    const size_t from = step.hasArg(index) ? std::min(marks_.at(step.arg(index)), lines.size()) : 0;
    return {lines.begin() + static_cast<long>(from), lines.end()};
}

std::vector<std::string> FlowRunner::wholeLog() const {
    std::vector<std::string> lines = earlierLog_;
    lines.insert(lines.end(), harness_->logLines().begin(), harness_->logLines().end());
    return lines;
}

std::string FlowRunner::screenshotPath(const std::string& name) const {
    return (fs::path(options_.screenshotDir) / (name + ".png")).string();
}

bool FlowRunner::runUntil(const std::function<bool()>& done, double seconds) {
    const uint64_t limit = harness_->framesRun() + static_cast<uint64_t>(std::ceil(seconds * 60 - 1e-6));
    while (!done()) {
        if (harness_->framesRun() >= limit) return false;
        harness_->step();
    }
    return true;
}

// ---- touches and keys ----

FlowRunner::Verdict FlowRunner::tap(const FlowStep& step) {
    int n = count(step, 1);
    auto found = harness_->findPicture(step.arg(0));
    if (found.size() < static_cast<size_t>(n)) return fail(nth(n, step.arg(0)), howMany(found.size()));
    harness_->tap(eng::Harness::centreOf(found[n - 1]));
    return {};
}

FlowRunner::Verdict FlowRunner::tapText(const FlowStep& step) {
    int n = count(step, 1);
    auto found = harness_->findText(step.arg(0));
    if (found.size() < static_cast<size_t>(n))
        return fail(nth(n, "text " + inQuotes(step.arg(0))), howMany(found.size()));
    harness_->tap(eng::Harness::centreOf(found[n - 1]));
    return {};
}

FlowRunner::Verdict FlowRunner::tapAt(const FlowStep& step) {
    harness_->tap(point(step, 0));
    return {};
}

FlowRunner::Verdict FlowRunner::press(const FlowStep& step) {
    harness_->press(point(step, 0));
    return {};
}

FlowRunner::Verdict FlowRunner::move(const FlowStep& step) {
    harness_->move(point(step, 0));
    return {};
}

FlowRunner::Verdict FlowRunner::release(const FlowStep& step) {
    harness_->release(point(step, 0));
    return {};
}

FlowRunner::Verdict FlowRunner::drag(const FlowStep& step) {
    eng::Vec2 from = point(step, 0), to = point(step, 2);
    int frames = std::max(1, static_cast<int>(std::lround(number(step, 4) * 60)));
    harness_->press(from);
    for (int i = 1; i <= frames; ++i) harness_->move(from + (to - from) * (static_cast<float>(i) / frames));
    harness_->release(to);
    return {};
}

FlowRunner::Verdict FlowRunner::type(const FlowStep& step) {
    eng::EditBox* box = eng::EditBox::getFocused();
    if (!box) return fail("an edit box with the focus", "none");
    box->insertText(step.arg(0));
    harness_->step();
    return {};
}

FlowRunner::Verdict FlowRunner::key(const FlowStep& step) {
    eng::EditBox* box = eng::EditBox::getFocused();
    if (!box) return fail("an edit box with the focus", "none");
    if (step.arg(0) == "return")
        box->sendReturn();
    else
        box->endEditing();
    harness_->step();
    return {};
}

// ---- time ----

FlowRunner::Verdict FlowRunner::wait(const FlowStep& step) {
    harness_->advance(number(step, 0));
    return {};
}

FlowRunner::Verdict FlowRunner::waitFor(const FlowStep& step) {
    double seconds = step.hasArg(1) ? number(step, 1) : kDefaultWaitSeconds;
    const std::string& picture = step.arg(0);
    if (runUntil([&] { return !harness_->findPicture(picture).empty(); }, seconds)) return {};
    return fail("a visible " + picture + " within " + (step.hasArg(1) ? step.arg(1) : "10") + " s", "none");
}

FlowRunner::Verdict FlowRunner::waitGone(const FlowStep& step) {
    double seconds = step.hasArg(1) ? number(step, 1) : kDefaultWaitSeconds;
    const std::string& picture = step.arg(0);
    if (runUntil([&] { return harness_->findPicture(picture).empty(); }, seconds)) return {};
    return fail("no " + picture + " within " + (step.hasArg(1) ? step.arg(1) : "10") + " s",
                std::to_string(harness_->findPicture(picture).size()) + " still visible");
}

FlowRunner::Verdict FlowRunner::clock(const FlowStep& step) {
    harness_->moveClock(number(step, 0));
    return {};
}

// ---- story events ----

FlowRunner::Verdict FlowRunner::playEvents(const FlowStep& step) {
    return story_->playEvents(step.hasArg(0) ? count(step, 0) : 200);
}

FlowRunner::Verdict FlowRunner::choose(const FlowStep& step) { return story_->choose(count(step, 0)); }

// ---- checks ----

FlowRunner::Verdict FlowRunner::expect(const FlowStep& step) {
    if (!harness_->findPicture(step.arg(0)).empty()) return {};
    return fail("a visible " + step.arg(0), "none");
}

FlowRunner::Verdict FlowRunner::expectNot(const FlowStep& step) {
    size_t found = harness_->findPicture(step.arg(0)).size();
    if (found == 0) return {};
    return fail("no visible " + step.arg(0), std::to_string(found) + " visible");
}

FlowRunner::Verdict FlowRunner::expectText(const FlowStep& step) {
    if (!harness_->findText(step.arg(0)).empty()) return {};
    return fail("a visible text " + inQuotes(step.arg(0)), "none");
}

FlowRunner::Verdict FlowRunner::expectNotText(const FlowStep& step) {
    size_t found = harness_->findText(step.arg(0)).size();
    if (found == 0) return {};
    return fail("no visible text " + inQuotes(step.arg(0)), std::to_string(found) + " visible");
}

FlowRunner::Verdict FlowRunner::expectScene(const FlowStep& step) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return fail(step.arg(0), "no scene with a layer");
    std::string found = className(scene->getChildren().front());
    if (found == step.arg(0)) return {};
    return fail(step.arg(0), found);
}

FlowRunner::Verdict FlowRunner::expectProfile(const FlowStep& step) {
    const BoPlayerModel& model = GameManager::shareGameManager()->player->boPlayermodel;
    const std::string& name = step.arg(0);
    size_t dot = name.find('.');
    const ProfileField* field = ProfileSchema::find(name.substr(0, dot));
    std::string found;
    if (dot == std::string::npos) {
        found = ProfileSchema::valueText(model, *field);
    } else {
        const TextMap& map = model.*std::get<TextMap BoPlayerModel::*>(field->member);
        auto entry = map.find(name.substr(dot + 1));
        if (entry == map.end()) return fail(name + " = " + inQuotes(step.arg(1)), "no such entry");
        found = entry->second;
    }
    if (found == step.arg(1)) return {};
    return fail(name + " = " + inQuotes(step.arg(1)), inQuotes(found));
}

FlowRunner::Verdict FlowRunner::expectStore(const FlowStep& step) {
    std::string found = WhyUserDefault::shared()->loadString(step.arg(0), "");
    if (found == step.arg(1)) return {};
    return fail(step.arg(0) + " = " + inQuotes(step.arg(1)), inQuotes(found));
}

FlowRunner::Verdict FlowRunner::expectFile(const FlowStep& step) {
    fs::path path = fs::path(saveDir_) / step.arg(0);
    std::error_code ec;
    if (fs::exists(path, ec)) return {};
    return fail(path.string(), "no such file");
}

FlowRunner::Verdict FlowRunner::expectLog(const FlowStep& step) {
    for (const auto& line : logSince(step, 1))
        if (line.find(step.arg(0)) != std::string::npos) return {};
    return fail("a log line with " + inQuotes(step.arg(0)) + sinceWhat(step), "none");
}

FlowRunner::Verdict FlowRunner::expectNoLog(const FlowStep& step) {
    for (const auto& line : logSince(step, 1))
        if (line.find(step.arg(0)) != std::string::npos)
            return fail("no log line with " + inQuotes(step.arg(0)) + sinceWhat(step), inQuotes(line));
    return {};
}

FlowRunner::Verdict FlowRunner::mark(const FlowStep& step) {
    marks_[step.arg(0)] = wholeLogSize();
    return {};
}

FlowRunner::Verdict FlowRunner::expectMusic(const FlowStep& step) {
    const eng::RecordingAudio& audio = harness_->audio();
    int playing = audio.isBackgroundMusicPlaying() ? musicNumber(audio.currentMusic()) : 0;
    int wanted = std::atoi(step.arg(0).c_str());
    if (playing == wanted) return {};
    std::string found = playing == 0 ? "none" : "music " + std::to_string(playing);
    if (audio.isMusicPaused())
        found = audio.currentMusic() + " paused";
    else if (playing < 0)
        found = audio.currentMusic();
    return fail(wanted == 0 ? "no music" : "music " + step.arg(0), found);
}

FlowRunner::Verdict FlowRunner::expectEffect(const FlowStep& step) {
    const std::string wanted = "sound_" + step.arg(0) + ".mp3";
    auto effects = harness_->audio().effectsPlayed();
    std::string heard;
    for (size_t i = effectMark_; i < effects.size(); ++i) {
        if (effects[i] == wanted) return {};
        heard += (heard.empty() ? "" : ", ") + effects[i];
    }
    return fail(wanted + " played", heard.empty() ? "no effect" : heard);
}

FlowRunner::Verdict FlowRunner::expectOpacity(const FlowStep& step) {
    Verdict verdict;
    eng::Node* node = firstPicture(step, verdict);
    if (!node) return verdict;
    const int opacity = node->getDisplayedOpacity();
    const int least = std::atoi(step.arg(1).c_str()), most = std::atoi(step.arg(2).c_str());
    if (opacity >= least && opacity <= most) return {};
    return fail(step.arg(0) + " at opacity " + step.arg(1) + " to " + step.arg(2),
                "opacity " + std::to_string(opacity));
}

FlowRunner::Verdict FlowRunner::expectAt(const FlowStep& step) {
    Verdict verdict;
    eng::Node* node = firstPicture(step, verdict);
    if (!node) return verdict;
    const eng::Vec2 wanted = point(step, 1), centre = eng::Harness::centreOf(node);
    const double tolerance = step.hasArg(3) ? number(step, 3) : 1;
    if (std::hypot(centre.x - wanted.x, centre.y - wanted.y) <= tolerance) return {};
    return fail(step.arg(0) + " centred within " + (step.hasArg(3) ? step.arg(3) : "1") + " of " + pointText(wanted),
                "centred at " + pointText(centre));
}

eng::Node* FlowRunner::firstPicture(const FlowStep& step, Verdict& verdict) const {
    auto found = harness_->findPicture(step.arg(0));
    if (found.empty()) verdict = fail("a visible " + step.arg(0), "none");
    return found.empty() ? nullptr : found.front();
}

// ---- chance ----

FlowRunner::Verdict FlowRunner::seed(const FlowStep& step) {
    const uint64_t value = std::strtoull(step.arg(0).c_str(), nullptr, 10);
    eng::Random::seed(value);
    eng::log("random seed %llu (set by the flow)", static_cast<unsigned long long>(value));
    seed_ = value;
    restartsSinceSeed_ = 0;
    return {};
}

// ---- pictures and the host ----

FlowRunner::Verdict FlowRunner::screenshot(const FlowStep& step) {
    std::string path = screenshotPath(step.arg(0));
    if (harness_->saveScreenshot(path)) return {};
    return fail("a screenshot in " + path, "it could not be written");
}

FlowRunner::Verdict FlowRunner::host(const FlowStep& step) {
    DesktopHost::getInstance().setAnswer(step.arg(0), step.arg(1) == "1");
    return {};
}

FlowRunner::Verdict FlowRunner::hostCall(const FlowStep& step) {
    const std::string& callback = step.arg(0);
    int32_t amount = step.hasArg(1) ? std::atoi(step.arg(1).c_str()) : 0;
    if (callback == "redeemcoin")
        Java_com_tandrel_Base_redeemcoin(amount);
    else if (callback == "redeempower")
        Java_com_tandrel_Base_redeempower(amount);
    else if (callback == "cactive")
        Java_com_tandrel_Layer_cactive();
    else
        Java_com_tandrel_Base_comment();
    return {};
}
