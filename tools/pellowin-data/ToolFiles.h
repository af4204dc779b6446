#pragma once
#include <string>

// Whole-file reads and writes for the tool; failures throw ToolError naming the file.
class ToolFiles {
public:
    static std::string read(const std::string& path);
    // Creates the parent folders; replaces the file atomically.
    static void write(const std::string& path, const std::string& bytes);
    // Leaves an identical file untouched so incremental builds see no change. True when written.
    static bool writeIfChanged(const std::string& path, const std::string& bytes);
    // Creates the folder when missing; throws unless it is a folder this process may write into.
    static void prepareFolder(const std::string& path);
};
