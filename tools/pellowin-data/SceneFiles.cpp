#include "SceneFiles.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "ToolError.h"
#include "app/AppDelegate.h"
#include "app/GamePaths.h"
#include "core/Scenes.h"
#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "opening/call_nameLayer.h"
#include "testing/Harness.h"

namespace fs = std::filesystem;

namespace {

// A few frames: long enough for a scene's first pictures and its opening pop-ups.
constexpr int kFramesPerScene = 30;

const std::vector<std::pair<const char*, std::function<eng::Scene*()>>>& laterScenes() {
    static const std::vector<std::pair<const char*, std::function<eng::Scene*()>>> scenes = {
        {"setup", &call_nameLayer::createScene},
        {"hub", &Scenes::hub},
        {"wardrobe", &Scenes::wardrobe},
        {"makeup", &Scenes::makeUp},
        {"friends", &Scenes::friends},
        {"going-out", &Scenes::goingOut},
        {"turntable", &Scenes::turntable},
        {"cards", &Scenes::cardGame},
        {"puzzle", &Scenes::puzzle},
        {"adventure", &Scenes::adventure},
    };
    return scenes;
}

}  // namespace

void SceneFiles::list() {
    std::error_code ec;
    const fs::path saveDir = fs::temp_directory_path(ec) / ("pellowin-scene-files-" + std::to_string(::getpid()));
    fs::create_directories(saveDir, ec);
    std::string error;
    if (ec || !GamePaths::apply(dataDir_, saveDir.string(), error)) {
        fs::remove_all(saveDir, ec);
        throw ToolError(error.empty() ? "cannot make a scratch save folder: " + ec.message() : error, 1);
    }
    const std::string pack = fs::weakly_canonical(dataDir_).string() + "/";
    std::set<std::string> seen;
    const char* scene = "title";
    eng::FileUtils::getInstance().setReadListener([&](const std::string& path) {
        std::string full = fs::weakly_canonical(path).string();
        if (full.rfind(pack, 0) != 0) return;  // the save folder
        std::string name = full.substr(pack.size());
        if (seen.insert(name).second) out_ << scene << "\t" << name << "\n";
    });
    {
        eng::Harness harness;
        AppDelegate app;
        app.applicationDidFinishLaunching();
        harness.step();
        for (const auto& [name, make] : laterScenes()) {
            scene = name;
            eng::Director::getInstance()->replaceScene(make());
            harness.step(kFramesPerScene);
        }
        eng::Director::getInstance()->reset();
    }
    eng::FileUtils::getInstance().setReadListener(nullptr);
    WhyUserDefault::purgeShared();
    fs::remove_all(saveDir, ec);
}
