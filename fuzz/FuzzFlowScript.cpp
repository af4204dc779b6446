// A flow script, read and checked step by step.
#include <cstdint>
#include <string>
#include <vector>

#include "app/flow/FlowScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<FlowStep> steps;
    std::string error;
    int errorLine = 0;
    FlowScript::parse("fuzz.flow", std::string(reinterpret_cast<const char*>(data), size), steps, error, errorLine);
    return 0;
}
