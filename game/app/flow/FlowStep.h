#pragma once
#include <string>
#include <vector>

// One line of a flow: the step's name, its arguments (quotes removed) and where it stands.
struct FlowStep {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::string source;  // the line as written, without comment, for messages

    const std::string& arg(size_t i) const { return args.at(i); }
    bool hasArg(size_t i) const { return i < args.size(); }
};
