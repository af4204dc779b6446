#include "app/web/WebFlow.h"

#include <emscripten.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/GamePaths.h"
#include "app/flow/FlowRunner.h"
#include "app/flow/FlowScript.h"
#include "app/web/WebGame.h"
#include "app/web/WebPage.h"
#include "backend/web/WebPack.h"
#include "backend/web/WebStorage.h"
#include "eng/Clock.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/PictureLoader.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFlowDir = "/flows/";
constexpr const char* kSaveDir = "/flow-save/";
constexpr const char* kShotDir = "/tmp/flow-screenshots/";
// Steps played before the page gets its turn (to decode, to draw the page).
constexpr double kStepsPerTaskMs = 40;

// clang-format off
EM_JS(char*, takePendingLaunch, (const char* flow), {
    var key = "pellowin-flow-launch", text = sessionStorage.getItem(key) || "";
    sessionStorage.removeItem(key);
    var launch = text ? JSON.parse(text) : null;
    var value = launch && launch.flow === UTF8ToString(flow) ? text : "";
    var size = lengthBytesUTF8(value) + 1;
    var out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

// The saves go to the browser's storage first: the new page starts from them.
EM_JS(void, reloadForLaunch, (const char* json), {
    sessionStorage.setItem("pellowin-flow-launch", UTF8ToString(json));
    FS.syncfs(false, function(error) {
        // A failed sync is only logged. The reload still happens, and the new page starts from
        // whatever the storage holds.
        if (error) Module.ccall("pellowinLog", null, ["string"], ["cannot store the flow's saves: " + error]);
        window.location.reload();
    });
});
// clang-format on

std::string pendingLaunch(const std::string& flow) {
    // The script side allocates this buffer with _malloc, so it is copied and then freed here.
    // Taking the entry also removes it, so a later reload does not resume the same launch again.
    char* text = takePendingLaunch(flow.c_str());
    std::string json = text;
    std::free(text);
    return json;
}

}  // namespace

WebFlow::WebFlow(std::string name) : name_(std::move(name)) {}

WebFlow::~WebFlow() = default;

// The name becomes part of file paths, so dots and slashes are refused: a-1 passes, ../a does not.
// The cast is needed because isalnum is undefined for negative char values.
bool WebFlow::isValidName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

void WebFlow::finish(bool passed, const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    WebPage::showFlowResult(passed ? "passed" : "failed", line);
}

// Empties the directory but keeps the directory itself, then copies in the store named after the
// flow. A flow without such a store starts with no saves.
bool WebFlow::freshSaveDirectory(std::string& error) const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kSaveDir, ec)) fs::remove_all(entry.path(), ec);
    fs::path store = std::string(kFlowDir) + "stores/" + name_ + ".bin";
    if (!ec && fs::exists(store, ec)) fs::copy_file(store, fs::path(kSaveDir) / "WUD_Default.bin", ec);
    if (ec) error = "cannot prepare the flow's save directory: " + ec.message();
    return !ec;
}

void WebFlow::start() {
    if (!isValidName(name_)) return finish(false, "flow failed at line 0: no flow named \"" + name_ + "\"");
    options_.flowFile = std::string(kFlowDir) + name_ + ".flow";
    options_.screenshotDir = kShotDir + name_;
    std::string text = eng::FileUtils::getInstance().getStringFromFile(options_.flowFile);
    if (text.empty()) return finish(false, options_.flowFile + ":0: cannot read the flow file");
    std::string error;
    int errorLine = 0;
    if (!FlowScript::parse(options_.flowFile, text, steps_, error, errorLine)) {
        std::printf("%s\n", error.c_str());
        return finish(false, "flow failed at line " + std::to_string(errorLine));
    }
    nlohmann::json pending = nlohmann::json::parse(pendingLaunch(name_), nullptr, false);
    if (pending.is_object()) {
        launch_ = {pending.value("step", size_t{0}),
                   pending.value("clock", int64_t{0}),
                   std::nullopt,
                   pending.value("restarts", uint64_t{0}),
                   pending.value("log", std::vector<std::string>{}),
                   pending.value("marks", std::map<std::string, size_t>{})};
        if (pending.contains("seed") && pending["seed"].is_number_unsigned())
            launch_.seed = pending["seed"].get<uint64_t>();
        resumed_ = true;
    } else {
        launch_.clockMicros = eng::Clock::nowMicroseconds();
    }
    eng::WebStorage::open(kSaveDir, [this] { play(); });
}

void WebFlow::play() {
    std::string error;
    std::error_code ec;
    fs::create_directories(options_.screenshotDir, ec);
    eng::WebPack::announceRemoteFiles();
    if ((!resumed_ && !freshSaveDirectory(error)) || !GamePaths::apply(WebGame::kDataDir, kSaveDir, error)) {
        std::printf("%s\n", error.c_str());
        return finish(false, "flow failed at line 0");
    }
    runner_ = std::make_unique<FlowRunner>(options_, steps_, kSaveDir);
    runner_->begin(launch_);
    playSteps();
}

void WebFlow::playSteps() {
    const double until = emscripten_get_now() + kStepsPerTaskMs;
    while (emscripten_get_now() < until) {
        // The browser decodes between tasks: a screenshot waits for what the screen shows.
        const FlowStep* step = runner_->upcoming();
        if (step && step->name == "screenshot" && eng::PictureLoader::getInstance().busy()) break;
        if (std::optional<FlowOutcome> outcome = runner_->next()) return conclude(*outcome);
    }
    emscripten_async_call([](void* flow) { static_cast<WebFlow*>(flow)->playSteps(); }, this, 0);
}

void WebFlow::conclude(const FlowOutcome& outcome) {
    if (outcome.kind == FlowOutcome::Kind::Restart) {
        const FlowLaunch& launch = outcome.next;
        nlohmann::json next = {{"flow", name_},
                               {"step", launch.firstStep},
                               {"clock", launch.clockMicros},
                               {"restarts", launch.restartsSinceSeed},
                               {"log", launch.earlierLog},
                               {"marks", launch.marks}};
        if (launch.seed) next["seed"] = *launch.seed;
        reloadForLaunch(next.dump().c_str());
        return;
    }
    if (outcome.kind == FlowOutcome::Kind::Failed) {
        int line = outcome.step < steps_.size() ? steps_[outcome.step].line : 0;
        return finish(false, "flow failed at line " + std::to_string(line));
    }
    finish(true, "flow passed: " + std::to_string(steps_.size()) + " steps");
}
