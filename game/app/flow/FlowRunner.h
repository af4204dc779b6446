#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/flow/FlowLaunch.h"
#include "app/flow/FlowStep.h"

namespace eng {
class Harness;
class Node;
}  // namespace eng
class AppDelegate;
class FlowStorySteps;

// Plays one launch of a flow on the headless game: from launch.firstStep to the end, a failing
// step or a restart.
class FlowRunner {
public:
    FlowRunner(const LaunchOptions& options, const std::vector<FlowStep>& steps, std::string saveDir);
    ~FlowRunner();

    void setStepStarted(std::function<void(size_t)> callback) { stepStarted_ = std::move(callback); }
    FlowOutcome run(const FlowLaunch& launch);
    // The same a step at a time, for a caller that must let other work run between steps: begin
    // launches the game, each next() plays one step and gives the outcome once there is one.
    void begin(const FlowLaunch& launch);
    std::optional<FlowOutcome> next();
    // The step next() plays; none once all have been played.
    const FlowStep* upcoming() const { return next_ < steps_.size() ? &steps_[next_] : nullptr; }

    // What a step wanted and what it saw, for "FILE:LINE: <step>: <expected> / <found>".
    struct Verdict {
        bool held = true;
        std::string expected, found;
    };
    static Verdict fail(std::string expected, std::string found) {
        return {false, std::move(expected), std::move(found)};
    }

private:
    using Handler = Verdict (FlowRunner::*)(const FlowStep&);
    static const std::map<std::string, Handler>& handlers();

    void launchGame(const FlowLaunch& launch);
    Verdict perform(const FlowStep& step);
    Verdict missingPictureSince(size_t& checkedLines) const;
    void report(const FlowStep& step, const Verdict& verdict) const;
    std::vector<std::string> wholeLog() const;
    size_t wholeLogSize() const;
    // The log lines from a step's optional mark (argument `index`) on, or from the launch of the run.
    std::vector<std::string> logSince(const FlowStep& step, size_t index) const;
    // The first visible node showing the step's picture (argument 0), in reading order.
    eng::Node* firstPicture(const FlowStep& step, Verdict& verdict) const;

    Verdict tap(const FlowStep& step);
    Verdict tapText(const FlowStep& step);
    Verdict tapAt(const FlowStep& step);
    Verdict press(const FlowStep& step);
    Verdict move(const FlowStep& step);
    Verdict release(const FlowStep& step);
    Verdict drag(const FlowStep& step);
    Verdict type(const FlowStep& step);
    Verdict key(const FlowStep& step);
    Verdict wait(const FlowStep& step);
    Verdict waitFor(const FlowStep& step);
    Verdict waitGone(const FlowStep& step);
    Verdict clock(const FlowStep& step);
    Verdict playEvents(const FlowStep& step);
    Verdict choose(const FlowStep& step);
    Verdict expect(const FlowStep& step);
    Verdict expectNot(const FlowStep& step);
    Verdict expectText(const FlowStep& step);
    Verdict expectNotText(const FlowStep& step);
    Verdict expectScene(const FlowStep& step);
    Verdict expectProfile(const FlowStep& step);
    Verdict expectStore(const FlowStep& step);
    Verdict expectFile(const FlowStep& step);
    Verdict expectLog(const FlowStep& step);
    Verdict expectNoLog(const FlowStep& step);
    Verdict mark(const FlowStep& step);
    Verdict expectOpacity(const FlowStep& step);
    Verdict expectAt(const FlowStep& step);
    Verdict seed(const FlowStep& step);
    Verdict expectMusic(const FlowStep& step);
    Verdict expectEffect(const FlowStep& step);
    Verdict screenshot(const FlowStep& step);
    Verdict host(const FlowStep& step);
    Verdict hostCall(const FlowStep& step);

    // Runs frames until `present(picture)` holds or `seconds` have passed.
    bool runUntil(const std::function<bool()>& done, double seconds);
    std::string screenshotPath(const std::string& name) const;

    const LaunchOptions& options_;
    const std::vector<FlowStep>& steps_;
    std::string saveDir_;
    std::function<void(size_t)> stepStarted_;
    std::unique_ptr<eng::Harness> harness_;
    std::unique_ptr<AppDelegate> app_;
    std::unique_ptr<FlowStorySteps> story_;
    std::vector<std::string> earlierLog_;
    std::map<std::string, size_t> marks_;
    uint64_t seed_ = 0;  // the flow's seed, as the next launch inherits it
    uint64_t restartsSinceSeed_ = 0;
    size_t effectMark_ = 0;  // effects heard before the last step that was not a check
    size_t next_ = 0;
    size_t checkedLines_ = 0;  // log lines already looked through for missing pictures
};
