#include "app/web/WebFlow.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/FlowCommand.h"
#include "app/FlowRunner.h"
#include "app/FlowScript.h"
#include "app/GamePaths.h"
#include "app/LaunchOptions.h"
#include "app/web/WebGame.h"
#include "app/web/WebPage.h"
#include "eng/Clock.h"
#include "eng/FileUtils.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFlowDir = "/flows/";
constexpr const char* kSaveDir = "/tmp/flow-save/";
constexpr const char* kShotDir = "/tmp/flow-screenshots/";
}  // namespace

bool WebFlow::isValidName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

int WebFlow::finish(int code, const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    WebPage::showFlowResult(code == FlowCommand::kPassed ? "passed" : "failed", line);
    return code;
}

bool WebFlow::prepareSaveDirectory(std::string& error) const {
    std::error_code ec;
    fs::create_directories(kSaveDir, ec);
    fs::path store = std::string(kFlowDir) + "stores/" + name_ + ".bin";
    if (!ec && fs::exists(store, ec)) fs::copy_file(store, fs::path(kSaveDir) / "WUD_Default.bin", ec);
    if (ec) error = "cannot prepare the flow's save directory: " + ec.message();
    return !ec;
}

int WebFlow::run() {
    if (!isValidName(name_)) return finish(FlowCommand::kMalformed, "flow failed at line 0: no flow named \"" + name_ + "\"");
    LaunchOptions options;
    options.flowFile = std::string(kFlowDir) + name_ + ".flow";
    options.screenshotDir = kShotDir + name_;
    std::vector<FlowStep> steps;
    std::string error;
    int errorLine = 0;
    std::string text = eng::FileUtils::getInstance().getStringFromFile(options.flowFile);
    if (text.empty()) return finish(FlowCommand::kMalformed, options.flowFile + ":0: cannot read the flow file");
    if (!FlowScript::parse(options.flowFile, text, steps, error, errorLine)) {
        std::printf("%s\n", error.c_str());
        return finish(FlowCommand::kMalformed, "flow failed at line " + std::to_string(errorLine));
    }
    std::error_code ec;
    fs::create_directories(options.screenshotDir, ec);
    if (!prepareSaveDirectory(error) || !GamePaths::apply(WebGame::kDataDir, kSaveDir, error)) {
        std::printf("%s\n", error.c_str());
        return finish(FlowCommand::kFailed, "flow failed at line 0");
    }
    FlowRunner runner(options, steps, kSaveDir);
    FlowOutcome outcome = runner.run({0, eng::Clock::nowMicroseconds(), {}});
    if (outcome.kind == FlowOutcome::Kind::Restart) {
        // A restart needs a process of its own, which a page does not have.
        const FlowStep& step = steps[outcome.step - 1];
        std::printf("%s:%d: %s: a new launch / none in the browser\n", options.flowFile.c_str(), step.line,
                    step.source.c_str());
        return finish(FlowCommand::kFailed, "flow failed at line " + std::to_string(step.line));
    }
    if (outcome.kind == FlowOutcome::Kind::Failed) {
        int line = outcome.step < steps.size() ? steps[outcome.step].line : 0;
        return finish(FlowCommand::kFailed, "flow failed at line " + std::to_string(line));
    }
    return finish(FlowCommand::kPassed, "flow passed: " + std::to_string(steps.size()) + " steps");
}
