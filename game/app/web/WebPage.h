#pragma once
#include <string>

// What the game tells the page it runs in and reads from its address.
class WebPage {
public:
    // The value of ?NAME=... in the page's address; empty when absent.
    static std::string query(const std::string& name);
    // A problem that keeps the game from starting, shown in the page in its own words: `kind` is
    // "noWebGL", "inUse" (the saves are another tab's), or "cannotStart" with `detail` saying why.
    static void showProblem(const std::string& kind, const std::string& detail = {});
    // The verdict of a flow ("passed" or "failed") and its last line, written into the page.
    static void showFlowResult(const std::string& status, const std::string& line);
};
