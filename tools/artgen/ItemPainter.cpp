/*
 * Turns one wardrobe recipe into its pictures: a file for each layer, then an icon made from the
 * same drawings. The category word selects a row of the table, which gives the icon's prefix and
 * atlas. The layers come from MakeupPainter if it handles the category and from ClothingPainter
 * otherwise.
 */
#include "ItemPainter.h"

#include <stdexcept>

#include "ClothingPainter.h"
#include "LayerRenderer.h"
#include "MakeupPainter.h"

namespace artgen {

// Built once and kept for the whole run, so paint() can hold a pointer to a row.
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

std::vector<Picture> ItemPainter::paint(const Recipe& r) {
    const Category* category = nullptr;
    for (const auto& c : categories())
        if (c.file == r.name) category = &c;
    if (!category) throw std::runtime_error("unknown wardrobe category " + r.name);
    const std::string numberText = r.text("number");
    // The number is parsed for ClothingPainter, while file names use the text as written, so
    // leading zeros survive. Text that does not start with a number makes stoi throw, for makeup
    // as well.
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
    // The icon is 170 by 112. With the badge's 34 left free at the foot and a margin of 5, the
    // item has 160 by 68 to fill. A scale limit of 0 means none, so only shoes are held to 1.4.
    if (!category->icon.empty()) {
        // The back picture goes first so that the icon stacks like the model.
        if (iconDraws.size() == 2 && layers.size() == 2 && layers[0].suffix == "_a") std::swap(iconDraws[0], iconDraws[1]);
        // Coats have no list: their icon is a file, for the gift notice of a friend's coat.
        Picture icon{category->icon + numberText + ".png", category->atlas,
                     LayerRenderer::icon(iconDraws, kIconWidth, kIconHeight, 5,
                                         {r.name == "shoe" ? kShoeIconScale : 0, kBadgeCover}),
                     category->atlas.empty()};
        out.push_back(icon);
    }
    return out;
}

}  // namespace artgen
