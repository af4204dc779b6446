#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/flow/FlowLaunch.h"
#include "app/flow/FlowStep.h"

class FlowRunner;

// `?flow=NAME` in the page: plays tests/flows/NAME.flow on the canvas, headless as on the desktop,
// and writes its verdict into the page. A flow starts from the store tests/flows/stores/NAME.json
// when there is one (encoded into the pack by the build). Its save folder is kept in the browser's
// storage, so a `restart` reloads the page, as a new process would start, and goes on from there.
class WebFlow {
public:
    explicit WebFlow(std::string name);
    ~WebFlow();
    // Checks the flow, then plays it once the save folder has loaded.
    void start();

    static bool isValidName(const std::string& name);

private:
    void play();
    // Plays steps for a while, then lets the page run before it goes on.
    void playSteps();
    void conclude(const FlowOutcome& outcome);
    void finish(bool passed, const std::string& line);
    bool freshSaveDirectory(std::string& error) const;

    std::string name_;
    LaunchOptions options_;
    std::vector<FlowStep> steps_;
    FlowLaunch launch_;
    std::unique_ptr<FlowRunner> runner_;
    bool resumed_ = false;  // this page is a restart of the flow
};
