#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "core/CategoryFile.h"

// The game's persistent key-value store: one JSON object per category, each in its own encrypted
// file under the writable directory. save… changes memory only; flush writes the file.
class WhyUserDefault {
public:
    using Object = nlohmann::ordered_json;

    static WhyUserDefault* shared();
    // Forgets the instance without writing; the next shared() reads the files again (a restart).
    static void purgeShared();

    virtual ~WhyUserDefault() = default;

    void setCategory(const std::string& name) { currentCategory = name; }
    const std::string& getCategory() const { return currentCategory; }

    std::string getLocalFile(const std::string& name) const;
    // The decrypted text of a category file; empty when it cannot be read or decoded.
    std::string readFile(const std::string& name) const;
    void initCategory(const std::string& name);
    Object& getCategoryNode(const std::string& name);

    std::string loadString(const std::string& key);
    std::string loadString(const std::string& key, const std::string& defaultValue);
    std::string loadString(const std::string& key, const std::string& defaultValue, const std::string& category);
    bool loadBool(const std::string& key);
    bool loadBool(const std::string& key, bool defaultValue);
    bool loadBool(const std::string& key, bool defaultValue, const std::string& category);
    int loadInt(const std::string& key);
    int loadInt(const std::string& key, int defaultValue);
    int loadInt(const std::string& key, int defaultValue, const std::string& category);

    void saveString(const std::string& key, const std::string& value);
    void saveString(const std::string& key, const std::string& value, const std::string& category);
    void saveBool(const std::string& key, bool value);
    void saveBool(const std::string& key, bool value, const std::string& category);
    void saveInt(const std::string& key, int value);
    void saveInt(const std::string& key, int value, const std::string& category);

    // False when the file could not be written; the file keeps its previous content then, and
    // kSaveFailed is posted.
    bool flush();
    bool flush(const std::string& category);
    // flush() without its log line, for a caller that says more in its own: the bytes written,
    // none when the write failed (which is logged, and kSaveFailed posted).
    std::optional<size_t> write();

    // The category was damaged beyond repair in this run, its backup too (or missing), and
    // started over empty; the damaged files are kept aside.
    bool wasLost(const std::string& category) const { return lost.contains(category); }

    // Logs the category as indented JSON.
    void printf(const std::string& category);

    static constexpr const char* kDefaultCategory = "WUD_Default.bin";
    // Posted when a category could not be written.
    static constexpr const char* kSaveFailed = "saveProfileFailed";

private:
    WhyUserDefault();
    void createCategory(const std::string& name);
    CategoryFile::Parsed readBackup(const std::string& name) const;
    void restoreFromBackup(const std::string& name, Object object);
    void restoreMissing(const std::string& name);
    void recoverCategory(const std::string& name, CategoryFile::Parsed damaged);
    std::optional<size_t> writeCategory(const std::string& category);

    std::map<std::string, Object> categories;
    std::string currentCategory;
    std::set<std::string> lost;
};

std::string stringWithInt(int n);
