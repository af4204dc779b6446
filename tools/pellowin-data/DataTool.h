#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// The pellowin-data command line: tables, the settings store and the content pack.
class DataTool {
public:
    DataTool(std::ostream& out, std::ostream& err) : out(out), err(err) {}

    // The exit status: 0 done, 1 failed (the reason on err), 2 wrong command line.
    int run(std::vector<std::string> args);

    static std::string usage();
    // One command's part of the help; a ToolError (status 2) for an unknown command.
    static std::string commandUsage(const std::string& command);

private:
    void dispatch(const std::vector<std::string>& args);
    int check(const std::string& dir);

    std::ostream& out;
    std::ostream& err;
};
