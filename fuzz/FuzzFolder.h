#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "eng/FileUtils.h"
#include "eng/Log.h"

// A scratch folder for one fuzz process, made the writable directory and first search path; the
// log is captured quietly so that millions of runs do not flood the terminal.
class FuzzFolder {
public:
    explicit FuzzFolder(const std::string& name)
        : root(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "csv");
        auto& files = eng::FileUtils::getInstance();
        files.setWritablePath(root.string());
        std::vector<std::string> paths = {root.string()};
        if (const char* data = std::getenv("PELLOWIN_DATA"); data && *data) paths.push_back(data);
        files.setSearchPaths(paths);
        eng::LogCapture::setQuiet(true);
    }
    ~FuzzFolder() { std::filesystem::remove_all(root); }

    std::string path(const std::string& name) const { return (root / name).string(); }

    void put(const std::string& name, std::string_view bytes) const {
        std::ofstream(path(name), std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    }

    // Each input begins with an empty log capture, or the capture grows without bound.
    static void clearLog() {
        eng::LogCapture::stop();
        eng::LogCapture::start();
    }

    const std::filesystem::path root;
};
