#include "ArtGenerator.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "AtlasPacker.h"
#include "ItemPainter.h"
#include "JobPool.h"
#include "PainterRegistry.h"
#include "RecipeReader.h"
#include "SoundSynth.h"
#include "UiPainter.h"

namespace artgen {

namespace {
// Names the last run wrote, one per line. Deletion goes by this list, so a file that was put into
// the folder by hand is left alone.
const char* kManifest = ".artgen-files";
const char* kFrameList = ".artgen-frames";  // "atlas<TAB>frame" per line, for the pack checker

bool isSound(const Recipe& r) { return r.name.ends_with(".mp3"); }

// Loading the font configuration is slow and best not raced: do it once before the painters start.
void warmUpFonts() {
    // The canvas is thrown away; drawing on it matters just for the font loading it sets off.
    Canvas c(8, 8);
    c.text("字", 4, 4, TextStyle{});
}
}  // namespace

GenerationSummary ArtGenerator::run() const {
    std::filesystem::create_directories(outDir_);
    const auto recipes = RecipeReader::readFolder(contentDir_ + "/art");
    warmUpFonts();
    std::vector<const Recipe*> pictureRecipes, soundRecipes, copyRecipes;
    for (const auto& r : recipes)
        (isSound(r)                                                                          ? soundRecipes
         : r.kind == "copy" || r.kind == "tab" || r.kind == "itemof" || r.kind == "calendar" ? copyRecipes
                                                                                             : pictureRecipes)
            .push_back(&r);

    const auto painted = paint(pictureRecipes, copyRecipes);
    const Output output = sortOut(painted, pictureRecipes, copyRecipes);
    JobPool::run(output.files.size(), [&](size_t i) { writeFile(*output.files[i]); });
    JobPool::run(output.atlases.size(),
                 [&](size_t i) { AtlasPacker::write(output.atlases[i].first, output.atlases[i].second, outDir_); });
    JobPool::run(soundRecipes.size(), [&](size_t i) { SoundSynth::make(*soundRecipes[i], outDir_); });

    std::vector<std::string> written;
    for (const auto* p : output.files) written.push_back(p->name);
    for (const auto& [name, frames] : output.atlases) {
        written.push_back(name + ".png");
        written.push_back(name + ".plist");
    }
    for (const auto* r : soundRecipes) written.push_back(r->name);
    removeStale(written);
    writeFrameList(output.atlases);
    return {output.files.size(), output.atlases.size(), soundRecipes.size()};
}

std::vector<std::vector<Picture>> ArtGenerator::paint(const std::vector<const Recipe*>& pictureRecipes,
                                                      const std::vector<const Recipe*>& copyRecipes) {
    const PainterRegistry registry;
    std::vector<std::vector<Picture>> painted(pictureRecipes.size());
    JobPool::run(pictureRecipes.size(), [&](size_t i) { painted[i] = registry.paint(*pictureRecipes[i]); });
    for (const auto* r : copyRecipes)
        painted.push_back({r->kind == "tab"        ? tabOf(painted, *r)
                           : r->kind == "itemof"   ? itemOf(painted, *r)
                           : r->kind == "calendar" ? calendarOf(painted, *r)
                                                   : copyOf(painted, *r)});
    return painted;
}

ArtGenerator::Output ArtGenerator::sortOut(const std::vector<std::vector<Picture>>& painted,
                                           const std::vector<const Recipe*>& pictureRecipes,
                                           const std::vector<const Recipe*>& copyRecipes) {
    Output out;
    std::map<std::string, std::vector<const Picture*>> atlases;
    std::set<std::string> names;
    for (size_t i = 0; i < painted.size(); ++i) {
        const Recipe* source = i < pictureRecipes.size() ? pictureRecipes[i] : copyRecipes[i - pictureRecipes.size()];
        for (const auto& p : painted[i]) {
            if (!names.insert(p.name).second)
                throw std::runtime_error(source->source + ": " + p.name + " is made twice");
            if (!p.atlas.empty()) atlases[p.atlas].push_back(&p);
            if (p.atlas.empty() || p.fileToo) out.files.push_back(&p);
        }
    }
    out.atlases.assign(atlases.begin(), atlases.end());
    return out;
}

void ArtGenerator::writeFile(const Picture& p) const {
    const std::string path = outDir_ + "/" + p.name;
    if (p.name.ends_with(".jpg"))
        p.canvas->saveJpeg(path, 88);
    else
        p.canvas->savePng(path);
}

const Picture& ArtGenerator::find(const std::vector<std::vector<Picture>>& painted, const Recipe& r,
                                  const std::string& name) {
    for (const auto& list : painted)
        for (const auto& p : list)
            if (p.name == name) return p;
    throw std::runtime_error(r.source + ": nothing draws " + name);
}

const Picture& ArtGenerator::find(const std::vector<std::vector<Picture>>& painted, const Recipe& r) {
    return find(painted, r, r.text("of"));
}

Picture ArtGenerator::copyOf(const std::vector<std::vector<Picture>>& painted, const Recipe& r) {
    return {r.name, r.atlas, find(painted, r).canvas};
}

Picture ArtGenerator::itemOf(const std::vector<std::vector<Picture>>& painted, const Recipe& r) {
    const Picture& source = find(painted, r);
    // The item's card, without its name.
    const int size = int(2 * ItemPainter::kCardX + ItemPainter::kCardSize);
    auto c = std::make_shared<Canvas>(size, ItemPainter::kIconHeight);
    cairo_set_source_surface(c->cr(), source.canvas->surface(), 0, 0);
    cairo_rectangle(c->cr(), 0, 0, size, ItemPainter::kIconHeight);
    cairo_fill(c->cr());
    return {r.name, r.atlas, c};
}

Picture ArtGenerator::tabOf(const std::vector<std::vector<Picture>>& painted, const Recipe& r) {
    const Picture& source = find(painted, r);
    auto c = std::make_shared<Canvas>(r.width, r.height);
    cairo_t* cr = c->cr();
    // The item's card at the left of its list icon, as a pictogram.
    const double box = 2 * ItemPainter::kCardX + ItemPainter::kCardSize, scale = (r.height - 4) / box;
    cairo_save(cr);
    cairo_translate(cr, 2, 2);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, box, box);
    cairo_clip(cr);
    cairo_set_source_surface(cr, source.canvas->surface(), 0, -(ItemPainter::kIconHeight - box) / 2);
    cairo_paint(cr);
    cairo_restore(cr);
    TextStyle t;
    t.size = r.number("textsize", 26);
    t.fill = r.color("textcolor", "#ff5d96");
    t.outline = r.color("textoutline", "#ffffff");
    t.outlineWidth = 2.5;
    const double left = r.height;
    c->text(r.text("text"), left + (r.width - left) / 2, r.height / 2.0, t);
    return {r.name, r.atlas, c};
}

Picture ArtGenerator::calendarOf(const std::vector<std::vector<Picture>>& painted, const Recipe& r) {
    std::vector<Picture> drawn = UiPainter::panel(r);
    Picture board{r.name, r.atlas, drawn.front().canvas};
    cairo_t* cr = board.canvas->cr();
    // Each item on its card, cut from its list icon, between the day and the name; the mark laid
    // on a signed day's centre may cover it, never the name.
    const double box = 2 * ItemPainter::kCardX + ItemPainter::kCardSize, size = 58, scale = size / box;
    for (const UiPainter::Cell& cell : UiPainter::calendarCells(r, board.canvas->height())) {
        if (cell.item.empty()) continue;
        const Picture& icon = find(painted, r, cell.item);
        cairo_save(cr);
        cairo_translate(cr, cell.x - size / 2, cell.y - 8 - size / 2);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, box, box);
        cairo_clip(cr);
        cairo_set_source_surface(cr, icon.canvas->surface(), 0, -(ItemPainter::kIconHeight - box) / 2);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return board;
}

void ArtGenerator::writeFrameList(const AtlasList& atlases) const {
    // The set sorts the lines, so their order does not depend on how the recipes were read.
    std::set<std::string> lines;
    for (const auto& [atlas, frames] : atlases)
        for (const auto* frame : frames) lines.insert(atlas + "\t" + frame->name);
    std::ofstream out(outDir_ + "/" + kFrameList, std::ios::binary);
    for (const auto& line : lines) out << line << "\n";
}

void ArtGenerator::removeStale(const std::vector<std::string>& written) const {
    const std::string manifest = outDir_ + "/" + kManifest;
    const std::set<std::string> now(written.begin(), written.end());
    std::ifstream old(manifest);
    // A missing manifest yields no lines, so a first run deletes nothing. The empty-line test
    // matters because an empty name would point at the output folder itself.
    for (std::string line; std::getline(old, line);)
        if (!line.empty() && !now.count(line)) std::filesystem::remove(outDir_ + "/" + line);
    // Opening for writing empties the manifest, so this has to come after the old names have been
    // read.
    std::ofstream out(manifest, std::ios::binary);
    for (const auto& name : now) out << name << "\n";
}

}  // namespace artgen
