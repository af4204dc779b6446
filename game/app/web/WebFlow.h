#pragma once
#include <string>

// `?flow=NAME` in the page: plays tests/flows/NAME.flow on the canvas, headless as on the desktop,
// and writes its verdict into the page. A flow starts from the store tests/flows/stores/NAME.json
// when there is one (encoded into the pack by the build).
class WebFlow {
public:
    explicit WebFlow(std::string name) : name_(std::move(name)) {}
    // The same exit codes as `pellowin --flow`.
    int run();

    static bool isValidName(const std::string& name);

private:
    int finish(int code, const std::string& line);
    bool prepareSaveDirectory(std::string& error) const;

    std::string name_;
};
