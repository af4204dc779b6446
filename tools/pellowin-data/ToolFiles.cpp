#include "ToolFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ToolError.h"
#include "eng/FileUtils.h"

std::string ToolFiles::read(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw ToolError(path + ": no such file");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Tests the input stream, not bytes: an empty file sets the fail bit on bytes alone, so it
    // returns an empty string and is no error.
    if (!in) throw ToolError(path + ": cannot be read: " + std::strerror(errno));
    return bytes.str();
}

void ToolFiles::write(const std::string& path, const std::string& bytes) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) throw ToolError(parent.string() + ": cannot be created: " + ec.message());
    if (!eng::FileUtils::getInstance().writeFileAtomically(path, bytes)) throw ToolError(path + ": cannot be written");
}

bool ToolFiles::writeIfChanged(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    // The existence test must come first, since read throws for a missing file.
    if (std::filesystem::is_regular_file(path, ec) && read(path) == bytes) return false;
    write(path, bytes);
    return true;
}

void ToolFiles::prepareFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw ToolError(path + ": cannot be created: " + ec.message());
    if (!std::filesystem::is_directory(path, ec)) throw ToolError(path + ": not a folder");
    if (access(path.c_str(), W_OK) != 0) throw ToolError(path + ": cannot be written: " + std::strerror(errno));
}
