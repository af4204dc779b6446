#include "core/WhyUserDefault.h"

#include <filesystem>

#include "core/BoPoint.h"
#include "core/CategoryFile.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace {
WhyUserDefault* instance = nullptr;

// The object in a JSON text, or null when the text is not a JSON object.
WhyUserDefault::Object parseObject(const std::string& text) {
    auto parsed = WhyUserDefault::Object::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : WhyUserDefault::Object();
}
}  // namespace

std::string stringWithInt(int n) { return std::to_string(n); }

WhyUserDefault* WhyUserDefault::shared() {
    if (!instance) instance = new WhyUserDefault();
    return instance;
}

void WhyUserDefault::purgeShared() {
    delete instance;
    instance = nullptr;
}

WhyUserDefault::WhyUserDefault() {
    eng::log("%s", getLocalFile(kDefaultCategory).c_str());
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
    if (!eng::FileUtils::getInstance().isFileExist(getLocalFile(name))) {
        eng::log("Category:%s dosen't exist, create file", name.c_str());
        createCategory(name);
        return;
    }
    Object object = parseObject(readFile(name));
    if (object.is_null()) {
        recoverCategory(name);
        return;
    }
    categories[name] = std::move(object);
}

void WhyUserDefault::createCategory(const std::string& name) {
    Object object = Object::object();
    object["time"] = BoPoint::getNowTime();
    categories[name] = std::move(object);
    flush(name);
}

// A damaged file must not cost the profile: fall back on the plain backup when it is whole.
void WhyUserDefault::recoverCategory(const std::string& name) {
    eng::logWarning("Category:%s is damaged", name.c_str());
    keepAside(name);
    std::string backup = CategoryFile::backupPath(getLocalFile(name));
    Object object;
    if (eng::FileUtils::getInstance().isFileExist(backup))
        object = parseObject(eng::FileUtils::getInstance().getStringFromFile(backup));
    if (object.is_null()) {
        eng::logError("Category:%s has no usable backup, starting empty", name.c_str());
        createCategory(name);
        return;
    }
    eng::logWarning("Category:%s restored from %s", name.c_str(), backup.c_str());
    categories[name] = std::move(object);
    flush(name);
}

void WhyUserDefault::keepAside(const std::string& name) const {
    std::string path = getLocalFile(name);
    std::string aside = path + ".damaged";
    std::error_code ec;
    std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        eng::logError("Category:%s could not be kept aside as %s: %s", name.c_str(), aside.c_str(),
                 ec.message().c_str());
    else
        eng::logWarning("Category:%s kept aside as %s", name.c_str(), aside.c_str());
}

WhyUserDefault::Object& WhyUserDefault::getCategoryNode(const std::string& name) {
    auto it = categories.find(name);
    if (it == categories.end()) {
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

void WhyUserDefault::saveString(const std::string& key, const std::string& value,
                                const std::string& category) {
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

void WhyUserDefault::flush() { flush(currentCategory); }

void WhyUserDefault::flush(const std::string& category) {
    std::string text = CategoryFile::jsonText(getCategoryNode(category));
    auto written = CategoryFile::write(getLocalFile(category), text);
    eng::log("save to %s %i", category.c_str(), static_cast<int>(written.value_or(0)));
}

void WhyUserDefault::printf(const std::string& category) {
    eng::log("json: %s", getCategoryNode(category).dump(4, ' ', false,
                                                       nlohmann::ordered_json::error_handler_t::replace)
                             .c_str());
}
