// The game's command line: one argument a line.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    // The first entry stands for the program name, as in a real argv.
    std::vector<std::string> args = {"pellowin"};
    for (std::string line; std::getline(in, line);) args.push_back(line);
    std::vector<const char*> argv;
    // Pointers are taken only once args has stopped growing; a reallocation would leave them
    // dangling.
    for (const auto& arg : args) argv.push_back(arg.c_str());
    // The closing null is not part of the count passed to parse().
    argv.push_back(nullptr);
    LaunchOptions options;
    std::string error;
    LaunchOptions::parse(static_cast<int>(args.size()), argv.data(), options, error);
    return 0;
}
