#pragma once
#include <string>
#include <vector>

#include "Picture.h"
#include "Recipe.h"

namespace artgen {

struct GenerationSummary {
    size_t pictures = 0, atlases = 0, sounds = 0;
};

// Draws every recipe of CONTENT/art into OUT: pictures as files, atlases with their property lists,
// sounds as MP3. Files written by an earlier run that no recipe makes any more are removed; the
// frames each atlas should hold are listed in OUT/.artgen-frames for the pack checker.
class ArtGenerator {
public:
    ArtGenerator(std::string contentDir, std::string outDir)
        : contentDir_(std::move(contentDir)), outDir_(std::move(outDir)) {}
    GenerationSummary run() const;

private:
    using AtlasList = std::vector<std::pair<std::string, std::vector<const Picture*>>>;
    struct Output {
        std::vector<const Picture*> files;
        AtlasList atlases;
    };

    static std::vector<std::vector<Picture>> paint(const std::vector<const Recipe*>& pictureRecipes,
                                                   const std::vector<const Recipe*>& copyRecipes);
    // Which pictures become files and which go into which atlas; a name made twice is an error.
    static Output sortOut(const std::vector<std::vector<Picture>>& painted,
                          const std::vector<const Recipe*>& pictureRecipes,
                          const std::vector<const Recipe*>& copyRecipes);
    void writeFile(const Picture& p) const;
    // "NAME copy of=OTHER": the same picture under a second name (and atlas).
    static Picture copyOf(const std::vector<std::vector<Picture>>& painted, const Recipe& r);
    // "NAME tab WxH of=ICON text=...": a category caption, the item of a list icon beside its name.
    static Picture tabOf(const std::vector<std::vector<Picture>>& painted, const Recipe& r);
    // "NAME itemof of=ICON": the item of a list icon alone, without its name (a gift's picture).
    static Picture itemOf(const std::vector<std::vector<Picture>>& painted, const Recipe& r);
    // "NAME calendar WxH ...": a panel whose "item:ICON:TEXT" cells show the item's card from its icon.
    static Picture calendarOf(const std::vector<std::vector<Picture>>& painted, const Recipe& r);
    static const Picture& find(const std::vector<std::vector<Picture>>& painted, const Recipe& r);
    static const Picture& find(const std::vector<std::vector<Picture>>& painted, const Recipe& r,
                               const std::string& name);
    void removeStale(const std::vector<std::string>& written) const;
    void writeFrameList(const AtlasList& atlases) const;

    std::string contentDir_, outDir_;
};

}  // namespace artgen
