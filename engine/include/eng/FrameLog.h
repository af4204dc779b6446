#pragma once
#include <string>

namespace eng {

// Every frame the director runs, one line appended to a file: "UPDATE TOTAL WAITED END" (seconds
// of the update, of the whole frame, 1 when it waited for pictures, the steady clock at its end),
// for benchmarks to find the busiest frame and the longest stall. Lines are written whole, so that
// processes forked from this one may share the file.
class FrameLog {
public:
    // False (and logged) when the file cannot be opened; no line is written then.
    bool open(const std::string& path);
    ~FrameLog();

private:
    int fd_ = -1;
};

}  // namespace eng
