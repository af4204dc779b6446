#include "ItemPainter.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "ClothingPainter.h"
#include "LayerRenderer.h"
#include "MakeupPainter.h"

namespace artgen {

const std::vector<ItemPainter::Category>& ItemPainter::categories() {
    static const std::vector<Category> all = {
        {"under", "undericon_", "TUnder_default"},    {"coat", "coaticon_", ""},
        {"cloth", "clothicon_", "TShangyi_default"},  {"trouser", "trousericon_", "TTrouser_default"},
        {"dress", "dressicon_", "TDress_default"},    {"sock", "sockicon_", "TSock_default"},
        {"shoe", "shoeicon_", "TShoe_default"},       {"neck", "neckicon_", "Tshinpin_default"},
        {"hand", "handicon_", "Tshinpin_default"},    {"bag", "bagicon_", "Tshinpin_default"},
        {"ear", "earicon_", "Tshinpin_default"},      {"head", "headicon_", "Tshinpin_default"},
        {"body", "bodyicon_", "Tshinpin_default"},    {"hair", "hairicon_", "THair_default"},
        {"shadow", "shadowicon_", "TShadow_default"}, {"brow", "browicon_", "TBrow_default"},
        {"caihui", "caihuiicon_", "TColored_default"}, {"eye", "eyeicon_", "TEye_default"},
        {"face", "faceicon_", "TFace_default"},       {"lip", "lipicon_", "TLip_default"},
    };
    return all;
}

std::string ItemPainter::itemName(const Recipe& r, const std::string& category, const std::string& number) {
    // The tables' "number,name,..." rows under a caption line and a header line.
    const std::string file = r.contentDir + "/csv/" + category + ".csv";
    std::ifstream in(file);
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        if (row < 2) continue;
        std::stringstream cells(line);
        std::string id, name;
        std::getline(cells, id, ',');
        std::getline(cells, name, ',');
        if (id == number) return name;
    }
    throw std::runtime_error(file + " has no item " + number);
}

std::vector<Picture> ItemPainter::paint(const Recipe& r) {
    const Category* category = nullptr;
    for (const auto& c : categories())
        if (c.file == r.name) category = &c;
    if (!category) throw std::runtime_error("unknown wardrobe category " + r.name);
    const std::string numberText = r.text("number");
    const int number = std::stoi(numberText);
    const auto layers = MakeupPainter::handles(r.name) ? MakeupPainter::layers(r.name, r)
                                                       : ClothingPainter::layers(r.name, number, r);
    std::vector<Picture> out;
    std::vector<BodyDraw> iconDraws;
    for (const auto& layer : layers) {
        const std::string name = r.name + "_" + numberText + layer.suffix + ".png";
        out.push_back({name, "", LayerRenderer::atAnchor(layer.draw, layer.anchorX, layer.anchorY)});
        if (layer.inIcon) iconDraws.push_back(layer.iconDraw ? layer.iconDraw : layer.draw);
    }
    if (!category->icon.empty()) {
        // The back picture goes first so that the icon stacks like the model.
        if (iconDraws.size() == 2 && layers.size() == 2 && layers[0].suffix == "_a") std::swap(iconDraws[0], iconDraws[1]);
        const bool listed = !category->atlas.empty();
        IconFit fit;
        // Small things are not blown up past what still reads as the thing itself.
        static const std::map<std::string, double> largest = {{"ear", 4}, {"neck", 2.6}, {"hand", 2.2}, {"bag", 2}, {"head", 1.8},
                                                               {"body", 1.4}, {"shoe", 2.4}};
        if (auto it = largest.find(r.name); it != largest.end()) fit.maxScale = it->second;
        fit.x = 2, fit.y = (kIconHeight - kItemBox) / 2, fit.w = kItemBox, fit.h = kItemBox;
        auto canvas = LayerRenderer::icon(iconDraws, kIconWidth, kIconHeight, 3, fit);
        if (listed) {
            TextStyle name;
            name.size = 15;
            name.fill = Color::rgb(150, 50, 100);
            name.outline = Color::rgb(255, 255, 255);
            name.outlineWidth = 1.5;
            name.wrapWidth = kIconWidth - kItemBox - 6;
            canvas->text(itemName(r, r.name, numberText), kItemBox + 4 + name.wrapWidth / 2, 30, name);
        }
        // Coats have no list: their icon is a file, for the gift notice of a friend's coat.
        out.push_back({category->icon + numberText + ".png", category->atlas, canvas, !listed});
    }
    return out;
}

}  // namespace artgen
