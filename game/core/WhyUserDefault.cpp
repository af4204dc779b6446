#include "core/WhyUserDefault.h"

#include <filesystem>

#include "core/BoPoint.h"
#include "core/CategoryFile.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/NotificationCenter.h"

namespace {
WhyUserDefault* instance = nullptr;

bool usable(const CategoryFile::Parsed& parsed) {
    return parsed.integrity == CategoryFile::Integrity::Whole || parsed.integrity == CategoryFile::Integrity::Unchecked;
}

// What is wrong with a file that is not usable, for the log line that says so.
std::string damage(const CategoryFile::Parsed& parsed) {
    switch (parsed.integrity) {
        case CategoryFile::Integrity::Altered: return ": its check fails";
        case CategoryFile::Integrity::TooDeep:
            return ": nested deeper than " + std::to_string(CategoryFile::kMostDepth) + " levels";
        default: return "";
    }
}

// A copy of a file about to be overwritten, so that nothing damaged is thrown away unseen.
void keepAside(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code ec;
    // A later copy replaces an earlier one, so one damaged copy is kept per path. The error code
    // keeps a failed copy from throwing; recovery goes on after the log entry.
    std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        eng::logError("%s could not be kept aside as %s: %s", path.c_str(), aside.c_str(), ec.message().c_str());
    else
        eng::logWarning("%s kept aside as %s", path.c_str(), aside.c_str());
}
}  // namespace

std::string stringWithInt(int n) { return std::to_string(n); }

WhyUserDefault* WhyUserDefault::shared() {
    if (!instance) instance = new WhyUserDefault();
    return instance;
}

// Pointers from an earlier shared() dangle after this, and changes not yet flushed are lost.
void WhyUserDefault::purgeShared() {
    delete instance;
    instance = nullptr;
}

WhyUserDefault::WhyUserDefault() {
    eng::log("%s", getLocalFile(kDefaultCategory).c_str());
    // The empty name makes getLocalFile return the writable directory itself. The clean-up runs
    // before the first category is loaded, since loading may already write files.
    eng::FileUtils::getInstance().removeStaleTemporaries(getLocalFile(""));
    currentCategory = kDefaultCategory;
    initCategory(currentCategory);
}

std::string WhyUserDefault::getLocalFile(const std::string& name) const {
    return eng::FileUtils::getInstance().getWritablePath() + name;
}

std::string WhyUserDefault::readFile(const std::string& name) const {
    eng::log("load file");
    std::string path = getLocalFile(name);
    auto bytes = eng::FileUtils::getInstance().getDataFromFile(path);
    if (!bytes) return "";
    auto text = CategoryFile::decode(*bytes);
    if (!text) {
        eng::logWarning("Category:%s is not base64 text", name.c_str());
        return "";
    }
    return *text;
}

void WhyUserDefault::initCategory(const std::string& name) {
    // Existence is tested first because readFile returns empty text both for an absent file and
    // for one it cannot decode, and the two need different recoveries.
    if (!eng::FileUtils::getInstance().isFileExist(getLocalFile(name))) {
        restoreMissing(name);
        return;
    }
    CategoryFile::Parsed parsed = CategoryFile::parse(readFile(name));
    if (!usable(parsed)) {
        recoverCategory(name, std::move(parsed));
        return;
    }
    categories[name] = std::move(parsed.object);
}

void WhyUserDefault::createCategory(const std::string& name) {
    Object object = Object::object();
    object["time"] = BoPoint::getNowTime();
    // The object must be in the map before flush: flush asks getCategoryNode, which would
    // otherwise call initCategory and come back here without end.
    categories[name] = std::move(object);
    flush(name);
}

CategoryFile::Parsed WhyUserDefault::readBackup(const std::string& name) const {
    std::string backup = CategoryFile::backupPath(getLocalFile(name));
    if (!eng::FileUtils::getInstance().isFileExist(backup)) return {};
    CategoryFile::Parsed parsed = CategoryFile::parse(eng::FileUtils::getInstance().getStringFromFile(backup));
    if (!usable(parsed)) {
        eng::logWarning("Category:%s has a damaged backup%s", name.c_str(), damage(parsed).c_str());
        keepAside(backup);
    }
    return parsed;
}

void WhyUserDefault::restoreFromBackup(const std::string& name, Object object) {
    eng::logWarning("Category:%s restored from %s", name.c_str(), CategoryFile::backupPath(getLocalFile(name)).c_str());
    categories[name] = std::move(object);
    // Writes the store file again, so the next start finds it instead of going through recovery.
    // As in createCategory, the map entry has to come first.
    flush(name);
}

// The store file can go missing on its own (a cleaner, a copy of the folder); its backup still
// holds the profile.
void WhyUserDefault::restoreMissing(const std::string& name) {
    CategoryFile::Parsed backup = readBackup(name);
    if (!usable(backup)) {
        eng::log("Category:%s dosen't exist, create file", name.c_str());
        // Without a backup this is the first start; a damaged one held a profile that is gone now.
        if (eng::FileUtils::getInstance().isFileExist(CategoryFile::backupPath(getLocalFile(name)))) lost.insert(name);
        createCategory(name);
        return;
    }
    eng::logWarning("Category:%s is missing", name.c_str());
    restoreFromBackup(name, std::move(backup.object));
}

// A damaged file must not cost the profile: fall back on the backup when it is whole.
void WhyUserDefault::recoverCategory(const std::string& name, CategoryFile::Parsed damaged) {
    bool altered = damaged.integrity == CategoryFile::Integrity::Altered;
    eng::logWarning("Category:%s is damaged%s", name.c_str(), damage(damaged).c_str());
    keepAside(getLocalFile(name));
    CategoryFile::Parsed backup = readBackup(name);
    if (usable(backup)) {
        restoreFromBackup(name, std::move(backup.object));
        return;
    }
    // Most of an altered file is still the player's; starting over would lose all of it.
    if (altered) {
        eng::logError("Category:%s has no usable backup, keeping what it holds", name.c_str());
        categories[name] = std::move(damaged.object);
        return;
    }
    eng::logError("Category:%s has no usable backup, starting empty", name.c_str());
    lost.insert(name);
    createCategory(name);
}

WhyUserDefault::Object& WhyUserDefault::getCategoryNode(const std::string& name) {
    auto it = categories.find(name);
    if (it == categories.end()) {
        // Each path through initCategory leaves an entry for the name, even when a write fails, so
        // the second find succeeds. References to map elements stay valid while other categories
        // are added.
        initCategory(name);
        it = categories.find(name);
    }
    return it->second;
}

std::string WhyUserDefault::loadString(const std::string& key) { return loadString(key, ""); }

std::string WhyUserDefault::loadString(const std::string& key, const std::string& defaultValue) {
    return loadString(key, defaultValue, currentCategory);
}

std::string WhyUserDefault::loadString(const std::string& key, const std::string& defaultValue,
                                       const std::string& category) {
    // A missing key is not added by reading. A stored number 12 comes back as "12"; a boolean,
    // null or nested value yields the default.
    const Object& node = getCategoryNode(category);
    auto it = node.find(key);
    if (it == node.end()) return defaultValue;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return defaultValue;
}

bool WhyUserDefault::loadBool(const std::string& key) { return loadBool(key, false); }

bool WhyUserDefault::loadBool(const std::string& key, bool defaultValue) {
    return loadBool(key, defaultValue, currentCategory);
}

bool WhyUserDefault::loadBool(const std::string& key, bool defaultValue, const std::string& category) {
    // The default takes the same route as a stored value: true becomes "1", then 1, then true. Any
    // stored text that converts to a nonzero number reads as true.
    return BoPoint::toInt(loadString(key, stringWithInt(defaultValue), category)) != 0;
}

int WhyUserDefault::loadInt(const std::string& key) { return loadInt(key, 0); }

int WhyUserDefault::loadInt(const std::string& key, int defaultValue) {
    return loadInt(key, defaultValue, currentCategory);
}

int WhyUserDefault::loadInt(const std::string& key, int defaultValue, const std::string& category) {
    return BoPoint::toInt(loadString(key, stringWithInt(defaultValue), category));
}

void WhyUserDefault::saveString(const std::string& key, const std::string& value) {
    saveString(key, value, currentCategory);
}

void WhyUserDefault::saveString(const std::string& key, const std::string& value, const std::string& category) {
    getCategoryNode(category)[key] = value;
}

void WhyUserDefault::saveBool(const std::string& key, bool value) { saveBool(key, value, currentCategory); }

void WhyUserDefault::saveBool(const std::string& key, bool value, const std::string& category) {
    saveString(key, stringWithInt(value), category);
}

void WhyUserDefault::saveInt(const std::string& key, int value) { saveInt(key, value, currentCategory); }

void WhyUserDefault::saveInt(const std::string& key, int value, const std::string& category) {
    saveString(key, stringWithInt(value), category);
}

bool WhyUserDefault::flush() { return flush(currentCategory); }

bool WhyUserDefault::flush(const std::string& category) {
    auto written = writeCategory(category);
    if (written) eng::log("save to %s %i", category.c_str(), static_cast<int>(*written));
    return written.has_value();
}

std::optional<size_t> WhyUserDefault::write() { return writeCategory(currentCategory); }

std::optional<size_t> WhyUserDefault::writeCategory(const std::string& category) {
    std::string text = CategoryFile::jsonText(getCategoryNode(category));
    auto written = CategoryFile::write(getLocalFile(category), text);
    if (!written) {
        eng::logError("save to %s failed: the file on disk is kept as it was", category.c_str());
        eng::NotificationCenter::getInstance()->postNotification(kSaveFailed);
    }
    return written;
}

void WhyUserDefault::printf(const std::string& category) {
    eng::log("json: %s",
             getCategoryNode(category).dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
}
