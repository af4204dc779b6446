#include "AtlasPacker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace artgen {

namespace {
// Empty pixels between neighbours, so that texture filtering does not pull in the edge of the next
// frame. The outer border gets none.
constexpr int kPadding = 2;

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}
}  // namespace

namespace {

// Shelves at a given texture width: tallest first, name order among equals.
std::vector<AtlasFrame> shelves(const std::vector<const Picture*>& frames, int width, int& height) {
    // Sorts a copy, leaving the caller's list as it was.
    std::vector<const Picture*> order(frames);
    std::sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) {
        if (a->canvas->height() != b->canvas->height()) return a->canvas->height() > b->canvas->height();
        return a->name < b->name;
    });
    std::vector<AtlasFrame> placed;
    int x = 0, y = 0, shelf = 0;
    for (const auto* p : order) {
        const int w = p->canvas->width(), h = p->canvas->height();
        // The padding after the last frame of a shelf does not count: two frames of 127 fill a
        // width of 256 exactly (127 + 2 + 127). A frame wider than the texture would not fit on a
        // fresh shelf either, so the caller has to pass a sufficient width.
        if (x + w > width) {
            x = 0;
            y += shelf + kPadding;
            shelf = 0;
        }
        placed.push_back({p->name, x, y, w, h});
        x += w + kPadding;
        shelf = std::max(shelf, h);
    }
    // Rounds up to a power of two: a last shelf at y = 300 that is 100 tall gives 512. With no
    // frames the height is 1.
    height = 1;
    while (height < y + shelf) height *= 2;
    return placed;
}

}  // namespace

std::vector<AtlasFrame> AtlasPacker::layout(const std::vector<const Picture*>& frames, int& width, int& height) {
    int widest = 0;
    for (const auto* p : frames) widest = std::max(widest, p->canvas->width());
    // The power-of-two width whose texture has the shortest longer side, then the least area.
    std::vector<AtlasFrame> best;
    std::pair<int, long> bestSize{-1, -1};
    for (int w = 256; w <= 4096; w *= 2) {
        if (w < widest) continue;
        int h = 0;
        auto placed = shelves(frames, w, h);
        // Pairs compare by the longer side first and by area second. 512 by 1024 and 1024 by 512
        // tie on both, and the strict comparison then keeps the narrower one, which was tried
        // first.
        const std::pair<int, long> size{std::max(w, h), long(w) * h};
        if (bestSize.first < 0 || size < bestSize) {
            bestSize = size;
            best = std::move(placed);
            width = w;
            height = h;
        }
    }
    return best;
}

void AtlasPacker::write(const std::string& atlasName, const std::vector<const Picture*>& frames,
                        const std::string& outDir) {
    int width = 0, height = 0;
    auto placed = layout(frames, width, height);
    // The layout returns names and rectangles without pictures, so this map leads back to the
    // pixels. A second frame of the same name could not be told apart, hence the error.
    std::map<std::string, const Picture*> byName;
    for (const auto* p : frames) {
        if (!byName.emplace(p->name, p).second)
            throw std::runtime_error("atlas " + atlasName + " holds " + p->name + " twice");
    }
    Canvas texture(width, height);
    for (const auto& f : placed) {
        // Shifts the picture so that its top left corner lands on the frame's place; the rectangle
        // below then limits the copy to that frame.
        cairo_set_source_surface(texture.cr(), byName[f.name]->canvas->surface(), f.x, f.y);
        // Replaces the pixels, transparency included, instead of blending them with what is there.
        cairo_set_operator(texture.cr(), CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(texture.cr(), f.x, f.y, f.w, f.h);
        cairo_fill(texture.cr());
    }
    texture.savePng(outDir + "/" + atlasName + ".png");
    std::ofstream(outDir + "/" + atlasName + ".plist", std::ios::binary) << plistText(atlasName, placed, width, height);
}

std::string AtlasPacker::plistText(const std::string& atlasName, const std::vector<AtlasFrame>& frames, int width,
                                   int height) {
    std::vector<AtlasFrame> sorted(frames);
    std::sort(sorted.begin(), sorted.end(), [](const AtlasFrame& a, const AtlasFrame& b) { return a.name < b.name; });
    auto size = [](int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; };
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const auto& f : sorted) {
        const std::string rect = "{{" + std::to_string(f.x) + "," + std::to_string(f.y) + "}," + size(f.w, f.h) + "}";
        s += "    <key>" + xmlEscape(f.name) + "</key>\n    <dict>\n";
        s += "      <key>frame</key>\n      <string>" + rect + "</string>\n";
        s += "      <key>offset</key>\n      <string>{0,0}</string>\n";
        s += "      <key>rotated</key>\n      <false/>\n";
        s += "      <key>sourceColorRect</key>\n      <string>{{0,0}," + size(f.w, f.h) + "}</string>\n";
        s += "      <key>sourceSize</key>\n      <string>" + size(f.w, f.h) + "</string>\n";
        s += "    </dict>\n";
    }
    s += "  </dict>\n  <key>metadata</key>\n  <dict>\n";
    s += "    <key>format</key>\n    <integer>2</integer>\n";
    s += "    <key>realTextureFileName</key>\n    <string>" + atlasName + ".png</string>\n";
    s += "    <key>size</key>\n    <string>" + size(width, height) + "</string>\n";
    s += "    <key>textureFileName</key>\n    <string>" + atlasName + ".png</string>\n";
    s += "  </dict>\n</dict>\n</plist>\n";
    return s;
}

}  // namespace artgen
