#pragma once

namespace eng {

// What a listener is told besides the touch: the phase, and a way to stop the rest of the dispatch.
class Event {
public:
    enum class Code { BEGAN, MOVED, ENDED, CANCELLED };
    explicit Event(Code code) : code_(code) {}
    Code getEventCode() const { return code_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Code code_;
    bool stopped_ = false;
};

}  // namespace eng
