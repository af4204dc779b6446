#include "eng/SpriteFrameCache.h"

#include <cstdlib>

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/TextureCache.h"

namespace eng {
namespace {

// The numbers of "{x,y}" or "{{x,y},{w,h}}", in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        float n = std::strtof(p, &end);
        // When strtof() reads nothing it leaves end at p, and one character is skipped so that the
        // loop always advances. "{{2,4},{30,10}}" gives 2, 4, 30, 10.
        if (end != p) {
            numbers.push_back(n);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

Vec2 vecOf(const Value& v) {
    auto n = numbersIn(v.asString());
    // Text with fewer than two numbers becomes zero. For a source size, that makes
    // SpriteFrame::create() fall back on the rectangle's size.
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size sizeOf(const Value& v) {
    Vec2 p = vecOf(v);
    return Size(p.x, p.y);
}

Rect rectOf(const Value& v) {
    auto n = numbersIn(v.asString());
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

// A missing key gives a shared empty value, so lookups can be chained without tests. The reference
// otherwise points into the map and is valid only while that entry lives.
const Value& member(const ValueMap& map, const char* key) {
    static const Value none;
    auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A texture named in the metadata is looked for beside the plist. Failing that, the plist's
// extension is replaced: ui/icons.plist leads to ui/icons.png.
std::string textureNameFor(const std::string& plist, const ValueMap& metadata) {
    std::string named = member(metadata, "textureFileName").asString();
    if (!named.empty()) return directoryOf(plist) + named;
    size_t dot = plist.find_last_of('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

SpriteFrame* frameOf(const ValueMap& entry, int format, Texture2D* texture) {
    if (format == 3)
        return SpriteFrame::create(texture, rectOf(member(entry, "textureRect")),
                                   member(entry, "textureRotated").asBool(), vecOf(member(entry, "spriteOffset")),
                                   sizeOf(member(entry, "spriteSourceSize")));
    return SpriteFrame::create(texture, rectOf(member(entry, "frame")), member(entry, "rotated").asBool(),
                               vecOf(member(entry, "offset")), sizeOf(member(entry, "sourceSize")));
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // An atlas that is still complete gains a user without being parsed again. Each such call
    // needs its own removeSpriteFramesFromFile().
    if (isSpriteFramesWithFileLoaded(plist)) {
        ++usersByFile_[plist];
        return;
    }
    ValueMap dict = FileUtils::getInstance().getValueMapFromFile(plist);
    if (dict.empty()) return;  // already logged
    const ValueMap& metadata = member(dict, "metadata").asValueMap();
    // A plist without metadata is read as format 2.
    int format = metadata.empty() ? 2 : member(metadata, "format").asInt();
    if (format != 2 && format != 3) {
        logWarning("atlas %s: frame format %d is not supported", plist.c_str(), format);
        return;
    }
    std::string textureName = textureNameFor(plist, metadata);
    // Decoded when a sprite shows one of its frames: a scene may load an atlas it never shows.
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName, TextureCache::Decoding::WHEN_USED);
    if (!texture) {
        logWarning("atlas %s: missing texture %s", plist.c_str(), textureName.c_str());
        return;
    }
    addFrames(member(dict, "frames").asValueMap(), format, texture, plist);
    // Counted only once the frames are in, so a load that fails leaves no user behind.
    ++usersByFile_[plist];
}

void SpriteFrameCache::addFrames(const ValueMap& frames, int format, Texture2D* texture, const std::string& plist) {
    std::vector<std::string>& names = namesByFile_[plist];
    names.clear();
    for (const auto& [name, entry] : frames) {
        SpriteFrame* frame = frameOf(entry.asValueMap(), format, texture);
        addSpriteFrame(frame, name);
        names.push_back(name);
        for (const Value& alias : member(entry.asValueMap(), "aliases").asValueVector()) {
            frames_[alias.asString()] = frame;
            names.push_back(alias.asString());
        }
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    auto it = namesByFile_.find(plist);
    if (it == namesByFile_.end()) return false;
    for (const auto& name : it->second)
        if (!frames_.count(name)) return false;  // some were dropped since: read it again
    return true;
}

// A frame already stored under this name is replaced, whichever atlas it came from.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->setName(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = namesByFile_.find(plist);
    if (it == namesByFile_.end()) return;
    auto users = usersByFile_.find(plist);
    // After two loads the first removal brings the count to 1 and keeps the frames; the second
    // brings it to 0 and goes on to drop them.
    if (users != usersByFile_.end() && --users->second > 0) return;
    usersByFile_.erase(plist);
    for (const auto& name : it->second) frames_.erase(name);
    namesByFile_.erase(it);
}

// The name stays listed in namesByFile_, so its atlas no longer counts as loaded and the next
// request reads it again.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 means that the cache holds the only reference.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    namesByFile_.clear();
    usersByFile_.clear();
}

}  // namespace eng
