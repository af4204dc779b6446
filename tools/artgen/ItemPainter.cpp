#include "ItemPainter.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "BodyShape.h"
#include "ClothingPainter.h"
#include "FaceFeatures.h"
#include "HeroinePainter.h"
#include "LayerRenderer.h"
#include "MakeupPainter.h"
#include "ShoeSideView.h"

namespace artgen {

const std::vector<ItemPainter::Category>& ItemPainter::categories() {
    static const std::vector<Category> all = {
        {"under", "undericon_", "TUnder_default"},     {"coat", "coaticon_", ""},
        {"cloth", "clothicon_", "TShangyi_default"},   {"trouser", "trousericon_", "TTrouser_default"},
        {"dress", "dressicon_", "TDress_default"},     {"sock", "sockicon_", "TSock_default"},
        {"shoe", "shoeicon_", "TShoe_default"},        {"neck", "neckicon_", "Tshinpin_default"},
        {"hand", "handicon_", "Tshinpin_default"},     {"bag", "bagicon_", "Tshinpin_default"},
        {"ear", "earicon_", "Tshinpin_default"},       {"head", "headicon_", "Tshinpin_default"},
        {"body", "bodyicon_", "Tshinpin_default"},     {"hair", "hairicon_", "THair_default"},
        {"shadow", "shadowicon_", "TShadow_default"},  {"brow", "browicon_", "TBrow_default"},
        {"caihui", "caihuiicon_", "TColored_default"}, {"eye", "eyeicon_", "TEye_default"},
        {"face", "faceicon_", "TFace_default"},        {"lip", "lipicon_", "TLip_default"},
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

namespace {

// What a hair icon shows, in body points: her head and the hair round it down to her shoulders.
constexpr double kHairHalfWidth = 118, kHairFoot = 640, kHairTop = 950;

// The card the list shows an item on: a soft shadow, a white face, a pink rim.
void card(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double x = ItemPainter::kCardX, y = ItemPainter::kCardY, size = ItemPainter::kCardSize, r = 16;
    c.roundedRect(x + 1, y + 2, size - 2, size - 2, r);
    c.setColor(Color::rgb(190, 90, 130, 0.18));
    cairo_fill(cr);
    c.roundedRect(x + 1, y + 1, size - 2, size - 3, r);
    c.fillVertical(Color::rgb(250, 226, 241), Color::rgb(242, 210, 231), y, y + size);  // white things stand out
    c.roundedRect(x + 1, y + 1, size - 2, size - 3, r);
    c.setColor(Color::rgb(255, 182, 210));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

std::vector<std::string> characters(const std::string& utf8) {
    std::vector<std::string> out;
    for (unsigned char ch : utf8) {
        if ((ch & 0xC0) != 0x80 || out.empty()) out.emplace_back();
        out.back() += static_cast<char>(ch);
    }
    return out;
}

// Where a two-line name breaks: before the thing it names (红色/高跟鞋, 海边度假/长裙), else
// evenly, the longer line first.
size_t nameBreak(const std::vector<std::string>& chars) {
    // The kinds of thing the lists sell, longest first where one ends another.
    static const std::vector<std::string> kinds = {
        "玛丽珍鞋", "连体泳衣", "睡衣内衣", "水手上衣", "吊带背心", "连衣裙", "背带裙", "蛋糕裙", "礼服裙", "晚礼服",
        "半身裙",   "百褶短裙", "高跟鞋",   "平底鞋",   "帆布鞋",   "小白鞋", "单肩包", "斜挎包", "手提包", "晚宴包",
        "雪地靴",   "比基尼",   "雪纺衫",   "牛仔裤",   "休闲裤",   "铅笔裤", "中筒袜", "过膝袜", "长筒袜", "吊带袜",
        "蝴蝶结",   "遮阳帽",   "贝雷帽",   "纹身贴",   "大波浪",   "双马尾", "高马尾", "短波波", "演出服", "玛丽珍",
        "小礼服",   "泳衣",     "礼服",     "长裙",     "短裙",     "纱裙",   "内衣",   "衬裙",   "T恤",    "衬衫",
        "背心",     "毛衣",     "上衣",     "卫衣",     "热裤",     "长裤",   "短裤",   "短袜",   "丝袜",   "长袜",
        "短靴",     "长靴",     "凉鞋",     "跑鞋",     "项链",     "颈链",   "领结",   "手链",   "手表",   "手套",
        "手镯",     "花束",     "耳钉",     "耳环",     "耳坠",     "发箍",   "皇冠",   "发饰",   "腰带",   "翅膀",
        "腰链",     "绶带",     "长发",     "马尾",     "短发",     "眼影",   "彩绘",   "美瞳",   "腮红",   "唇彩",
        "唇膏",     "制服",     "挎包"};
    for (const std::string& kind : kinds) {
        const std::vector<std::string> tail = characters(kind);
        if (tail.size() >= chars.size() || chars.size() - tail.size() > 5) continue;
        if (std::equal(tail.begin(), tail.end(), chars.end() - tail.size())) return chars.size() - tail.size();
    }
    // A one-character kind goes with the word before it: 樱花/和风裙, 浓密/英气眉.
    static const std::vector<std::string> shortKinds = {"裙", "眉", "装", "服", "衣", "包", "鞋", "帽"};
    if (chars.size() >= 5 && std::find(shortKinds.begin(), shortKinds.end(), chars.back()) != shortKinds.end())
        return chars.size() - 3;
    return (chars.size() + 1) / 2;
}

// The name in the column right of the card: one line where it fits, else two lines broken
// between words, a size smaller while a line is still too wide.
void nameColumn(const Canvas& c, const std::string& name) {
    const double left = ItemPainter::kCardX + ItemPainter::kCardSize + 2, width = ItemPainter::kIconWidth - left - 1;
    TextStyle t;
    t.size = 15;
    t.fill = Color::rgb(150, 50, 100);
    t.outline = Color::rgb(255, 255, 255);
    t.outlineWidth = 1.5;
    const std::vector<std::string> chars = characters(name);
    std::vector<std::string> lines = {name};
    if (c.textWidth(name, t) > width) {
        const size_t at = nameBreak(chars);
        lines = {"", ""};
        for (size_t i = 0; i < chars.size(); ++i) lines[i < at ? 0 : 1] += chars[i];
    }
    for (const auto& line : lines)
        while (t.size > 11 && c.textWidth(line, t) > width) t.size -= 1;
    const double centreX = left + width / 2, lineGap = t.size + 3, top = lines.size() == 1 ? 28 : 20;
    for (size_t i = 0; i < lines.size(); ++i) c.text(lines[i], centreX, top + i * lineGap, t);
}

}  // namespace

std::vector<Picture> ItemPainter::paint(const Recipe& r) {
    const Category* category = nullptr;
    for (const auto& c : categories())
        if (c.file == r.name) category = &c;
    if (!category) throw std::runtime_error("unknown wardrobe category " + r.name);
    const std::string numberText = r.text("number");
    const int number = std::stoi(numberText);
    const auto layers =
        MakeupPainter::handles(r.name) ? MakeupPainter::layers(r.name, r) : ClothingPainter::layers(r.name, number, r);
    std::vector<Picture> out;
    std::vector<BodyDraw> iconDraws;
    for (const auto& layer : layers) {
        const std::string name = r.name + "_" + numberText + layer.suffix + ".png";
        out.push_back({name, "", LayerRenderer::atAnchor(layer.draw, layer.anchorX, layer.anchorY)});
        if (layer.inIcon) iconDraws.push_back(layer.iconDraw ? layer.iconDraw : layer.draw);
    }
    if (!category->icon.empty()) {
        // The back picture goes first so that the icon stacks like the model.
        if (iconDraws.size() == 2 && layers.size() == 2 && layers[0].suffix == "_a")
            std::swap(iconDraws[0], iconDraws[1]);
        const bool hair = r.name == "hair" && iconDraws.size() == 2;
        if (hair) {  // the cut round her face, not round nothing, down to her shoulders
            iconDraws.insert(iconDraws.begin() + 1, [](cairo_t* cr) {
                BodyShape::HeadSpace head(cr);  // the size her hair is drawn round
                HeroinePainter::drawHead(cr);
                FaceFeatures::eyes(cr, Color::rgb(154, 90, 42), "round");
                FaceFeatures::brows(cr, Color::rgb(107, 64, 48), 3.6, 3.5);
                FaceFeatures::lips(cr, Color::rgb(240, 120, 144), "");
            });
            for (BodyDraw& draw : iconDraws)
                draw = [draw](cairo_t* cr) {
                    const Pt low = BodyShape::HeadSpace::map({BodyShape::kCentreX - kHairHalfWidth, kHairFoot});
                    const Pt high = BodyShape::HeadSpace::map({BodyShape::kCentreX + kHairHalfWidth, kHairTop});
                    cairo_rectangle(cr, low.x, low.y, high.x - low.x, high.y - low.y);
                    cairo_clip(cr);
                    draw(cr);
                };
        }
        if (r.name == "shoe") {
            const Fabric f = Fabric::fromRecipe(r);
            const std::string cut = r.text("cut", "sneaker");
            iconDraws = {[f, cut](cairo_t* cr) { ShoeSideView::drawPair(cr, cut, f); }};
        }
        const bool listed = !category->atlas.empty();
        // Coats have no list: their icon is a file of the item alone, for a friend's gift notice.
        auto canvas = std::make_shared<Canvas>(kIconWidth, kIconHeight);
        if (listed) card(*canvas);
        const double pad = 9, box = kCardSize - 2 * pad;
        if (MakeupPainter::handles(r.name)) {
            MakeupPainter::drawIcon(*canvas, r.name, r, kCardX + 3, kCardY + 3, kCardSize - 6);
        } else {
            IconFit fit;
            // Small things are not blown up past their size beside the rest of their list: an earring
            // smaller than a necklace, a necklace smaller than a bag.
            static const std::map<std::string, double> largest = {{"ear", 2.4}, {"neck", 2.2}, {"hand", 3},
                                                                  {"bag", 2},   {"head", 1.6}, {"body", 2}};
            if (auto it = largest.find(r.name); it != largest.end()) fit.maxScale = it->second;
            fit.x = kCardX + pad, fit.y = kCardY + pad, fit.w = box, fit.h = box;
            if (r.name == "shoe") {
                // A pair is long and low: kept clear of the card's sides, a little above its middle.
                fit.x += 5, fit.w -= 10, fit.y -= 4;
            }
            cairo_save(canvas->cr());
            if (hair) {
                // Every cut at one size, a long one running on past the card's foot.
                fit.h = box * (kHairTop - kHairFoot) / (2 * kHairHalfWidth);
                fit.maxScale = box / (2 * kHairHalfWidth);
                canvas->roundedRect(kCardX + 1, kCardY + 1, kCardSize - 2, kCardSize - 3, 16);
                cairo_clip(canvas->cr());
            }
            LayerRenderer::drawIcon(*canvas, iconDraws, 0, fit);
            cairo_restore(canvas->cr());
        }
        if (listed) nameColumn(*canvas, itemName(r, r.name, numberText));
        out.push_back({category->icon + numberText + ".png", category->atlas, canvas, !listed});
    }
    return out;
}

}  // namespace artgen
