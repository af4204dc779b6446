#include "eng/FileUtils.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "eng/Log.h"
#include "eng/XmlReader.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// An empty directory stays empty, so joining it to a name leaves the name relative; a slash would
// turn it into the root directory.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // With an error_code, a path that cannot be examined counts as not a file instead of throwing.
    return fs::is_regular_file(path, ec);
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Property-list <data> is base64 with free whitespace; anything else outside the alphabet ends it.
std::string decodeBase64(const char* text) {
    std::string out;
    // Holds the digits read so far, six bits each, while count says how many bits are still
    // unwritten. For "TWFu", T = 19 and W = 22 make 12 bits: the upper 8 give 77, 'M', and 4 wait
    // for the next digit. Bits left over at the end are dropped.
    unsigned bits = 0;
    int count = 0;
    for (const char* p = text; *p && *p != '='; ++p) {
        int d = base64Digit(*p);
        if (d < 0) continue;
        bits = (bits << 6) | static_cast<unsigned>(d);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// Declared ahead because parseDict() and parseArray() call it and it calls them, which is how
// nested containers are read.
Value parseElement(const XmlElement& node, const std::string& source);

ValueMap parseDict(const XmlElement& node, const std::string& source) {
    ValueMap map;
    const auto& items = node.children;
    for (size_t i = 0; i < items.size(); ++i) {
        // Also steps over the value of the pair just handled, since i advances by one element and
        // not by two.
        if (items[i].name != "key") continue;
        // Of two keys in a row only the first is dropped; the second gets its own turn in the
        // loop. The size test comes first so that items[i + 1] exists.
        if (i + 1 == items.size() || items[i + 1].name == "key") {
            logWarning("property list %s: key \"%s\" has no value", source.c_str(), items[i].text.c_str());
            continue;
        }
        map[items[i].text] = parseElement(items[i + 1], source);
    }
    return map;
}

ValueVector parseArray(const XmlElement& node, const std::string& source) {
    ValueVector vector;
    for (const XmlElement& item : node.children) vector.push_back(parseElement(item, source));
    return vector;
}

Value parseElement(const XmlElement& node, const std::string& source) {
    const std::string& name = node.name;
    const char* text = node.text.c_str();
    if (name == "dict") return parseDict(node, source);
    if (name == "array") return parseArray(node, source);
    if (name == "string" || name == "date") return node.text;
    if (name == "integer") return Value(std::strtoll(text, nullptr, 10));
    if (name == "real") return std::strtod(text, nullptr);
    if (name == "true") return true;
    if (name == "false") return false;
    if (name == "data") return decodeBase64(text);
    logWarning("property list %s: unknown element <%s>", source.c_str(), name.c_str());
    return {};
}

// The root value of a property list, or null (logged) when the text is not one.
Value parsePropertyList(const std::string& xml, const std::string& source) {
    XmlElement root;
    std::string error;
    if (!XmlReader::parse(xml, root, error)) {
        const char* why = error == XmlReader::tooDeepError() ? "is refused" : "is not XML";
        logWarning("property list %s %s: %s", source.c_str(), why, error.c_str());
        return {};
    }
    const XmlElement* top = &root;
    if (root.name == "plist") top = root.children.empty() ? nullptr : &root.children.front();
    if (!top || top->name.empty()) {
        logWarning("property list %s is empty", source.c_str());
        return {};
    }
    return parseElement(*top, source);
}

// The root when it is a dict (MAP) or an array (VECTOR) as wanted, else null with a log line.
Value rootAs(const std::string& xml, const std::string& source, Value::Type wanted) {
    Value root = parsePropertyList(xml, source);
    if (root.isNull() || root.getType() == wanted) return root;
    logWarning("property list %s: root is not %s", source.c_str(), wanted == Value::Type::MAP ? "a dict" : "an array");
    return {};
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (auto& p : paths) searchPaths_.push_back(withSlash(std::move(p)));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string dir = withSlash(path);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), dir);
    else
        searchPaths_.push_back(dir);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    bool taken =
        name.front() == '/' || (!writablePath_.empty() && name.compare(0, writablePath_.size(), writablePath_) == 0);
    if (taken || searchPaths_.empty()) return isFile(name) ? name : std::string();
    for (const auto& dir : searchPaths_)
        if (isFile(dir + name)) return dir + name;
    return {};
}

bool FileUtils::isFile(const std::string& path) const { return isRegularFile(path) || remoteFile(path); }

const FileUtils::RemoteFile* FileUtils::remoteFile(const std::string& fullPath) const {
    if (remoteFiles_.empty()) return nullptr;
    auto it = remoteFiles_.find(fullPath);
    return it == remoteFiles_.end() ? nullptr : &it->second;
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        logWarning("missing file: %s", name.c_str());
        return std::nullopt;
    }
    // One read into a buffer of the file's size: pictures are read while a frame is built.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes;
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size >= 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
    }
    if (!in || size < 0) {
        logError("cannot read file: %s", path.c_str());
        return std::nullopt;
    }
    if (readListener_) readListener_(path);
    return bytes;
}

// A missing file and an empty one give the same result here; getDataFromFile() tells them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    return getDataFromFile(name).value_or(std::string());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    auto data = getDataFromFile(name);
    return data ? rootAs(*data, name, Value::Type::MAP).asValueMap() : ValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    auto data = getDataFromFile(name);
    return data ? rootAs(*data, name, Value::Type::VECTOR).asValueVector() : ValueVector();
}

ValueMap FileUtils::getValueMapFromData(const std::string& xml) const {
    return rootAs(xml, "(data)", Value::Type::MAP).asValueMap();
}

ValueVector FileUtils::getValueVectorFromData(const std::string& xml) const {
    return rootAs(xml, "(data)", Value::Type::VECTOR).asValueVector();
}

std::string FileUtils::getWritablePath() const {
    std::string dir = writablePath_;
    // The default is worked out on each call and not stored. With HOME=/home/u, no XDG_DATA_HOME
    // and a program called game, it is /home/u/.local/share/game/. An empty XDG_DATA_HOME counts
    // as unset.
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
        dir = withSlash(base) + program_invocation_short_name + "/";
    }
    std::error_code ec;
    // A directory that already exists is not an error. If creation fails, the path is still
    // returned and only the log tells.
    fs::create_directories(dir, ec);
    if (ec) logError("cannot create writable directory %s: %s", dir.c_str(), ec.message().c_str());
    return dir;
}

void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = withSlash(dir); }

namespace {

constexpr const char* kTemporaryMark = ".tmp";

// Signal 0 delivers nothing and only tests for the process. Only ESRCH counts as gone, because
// EPERM means it exists but belongs to someone else.
bool processIsGone(pid_t pid) { return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

void FileUtils::ignoreFileSizeSignal() {
    // The static initialiser runs once per process. With SIGXFSZ ignored, a write beyond the file
    // size limit fails with an error that can be reported, instead of ending the program.
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

// Writes the bytes to a temporary beside the target and renames it over the target, so a reader
// sees the old content or the new, never a half-written file. The listener runs only after the
// rename succeeded.
bool FileUtils::writeFileAtomically(const std::string& fullPath, const std::string& bytes) const {
    ignoreFileSizeSignal();
    std::string temp = fullPath + kTemporaryMark + std::to_string(getpid());
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        logError("cannot write %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Each call stands before "&& ok" so that it runs even after an earlier failure; otherwise
    // fclose() could be skipped and the handle leaked. The data is flushed and synced before the
    // rename makes it visible.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), fullPath.c_str()) != 0) {
        logError("cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    if (writeListener_) writeListener_(fullPath);
    return true;
}

void FileUtils::removeStaleTemporaries(const std::string& dir) const {
    static const std::regex temporary(std::string(".+\\") + kTemporaryMark + "([0-9]{1,9})");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        std::smatch match;
        std::error_code entryError;
        if (!entry.is_regular_file(entryError) || !std::regex_match(name, match, temporary)) continue;
        if (!processIsGone(static_cast<pid_t>(std::stol(match[1].str())))) continue;
        if (fs::remove(entry.path(), entryError))
            log("removed the stale temporary file %s", entry.path().c_str());
        else
            logWarning("cannot remove the stale temporary file %s: %s", entry.path().c_str(),
                       entryError.message().c_str());
    }
    if (ec) logWarning("cannot look for stale temporary files in %s: %s", dir.c_str(), ec.message().c_str());
}

}  // namespace eng
