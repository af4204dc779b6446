#pragma once
#include <stdexcept>
#include <string>

// A failure the tool reports on standard error; exitCode 2 for a wrong command line, else 1.
class ToolError : public std::runtime_error {
public:
    explicit ToolError(const std::string& message, int exitCode = 1)
        : std::runtime_error(message), exitCode(exitCode) {}
    int exitCode;
};
