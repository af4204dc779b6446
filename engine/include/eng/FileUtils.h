#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/Value.h"

namespace eng {

// Read-only files are found through the search paths, in order; the writable directory is separate.
class FileUtils {
public:
    static FileUtils& getInstance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute or writable-relative names are taken as they are; otherwise the first search path
    // holding the file wins. Empty when nowhere.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Files of the read-only pack that are not on this file system but arrive when asked for (the
    // browser streams its pack), by full path: found like the files here, but only the picture loader
    // and the audio fetch them. A picture's size is known ahead; 0 x 0 for other files.
    struct RemoteFile {
        int width = 0, height = 0;
    };
    void setRemoteFiles(std::unordered_map<std::string, RemoteFile> files) { remoteFiles_ = std::move(files); }
    const RemoteFile* remoteFile(const std::string& fullPath) const;

    // Missing files log one line and give nullopt / an empty result.
    std::optional<std::string> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;
    ValueMap getValueMapFromData(const std::string& xml) const;
    ValueVector getValueVectorFromData(const std::string& xml) const;

    // Always ends with "/"; created when missing.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    // Write to a temporary file beside the target, then rename over it: never half-written.
    bool writeFileAtomically(const std::string& fullPath, const std::string& bytes) const;
    // Past a file-size limit the kernel kills the writer by default; after this a write there
    // fails as on a full disk instead. Every writer of files calls it first.
    static void ignoreFileSizeSignal();
    // Deletes the temporary files that writes interrupted by the end of their process left in dir.
    void removeStaleTemporaries(const std::string& dir) const;
    // Told the path of every file written; the browser keeps files in memory until it stores them.
    void setWriteListener(std::function<void(const std::string&)> listener) { writeListener_ = std::move(listener); }
    // Told the full path of every file read whole (a benchmark lists what a launch reads).
    void setReadListener(std::function<void(const std::string&)> listener) { readListener_ = std::move(listener); }

private:
    bool isFile(const std::string& path) const;

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::unordered_map<std::string, RemoteFile> remoteFiles_;
    std::function<void(const std::string&)> writeListener_;
    std::function<void(const std::string&)> readListener_;
};

}  // namespace eng
