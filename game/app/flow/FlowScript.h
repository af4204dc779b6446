#pragma once
#include <set>
#include <string>
#include <vector>

#include "app/flow/FlowStep.h"

// Reads a flow file into steps and checks every step's name and arguments before anything runs.
class FlowScript {
public:
    // False on the first bad line, or when there is no step at all; error is then
    // "FILE:LINE: what is wrong".
    static bool parse(const std::string& fileName, const std::string& text, std::vector<FlowStep>& steps,
                      std::string& error, int& errorLine);
    // Splits at spaces; double quotes hold spaces and the escapes \n, \" and \\; '#' outside quotes
    // starts a comment.
    static bool tokenize(const std::string& line, std::vector<std::string>& tokens, std::string& source,
                         std::string& error);

private:
    static bool checkStep(const FlowStep& step, std::string& error);
    // A mark that expect-log or expect-no-log names must be set by an earlier `mark`.
    static bool checkMark(const FlowStep& step, std::set<std::string>& marks, std::string& error);
    static bool checkProfileField(const std::string& field, std::string& error);
};
