#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eng/ImageIO.h"

namespace fs = std::filesystem;

// Every clothing item of the generated pack put on the bare figure where the body model centres its
// pictures: no transparent hole inside a garment (the floor or her legs seen through the cloth), and
// no underwear showing through, between or past the clothes over it.
namespace {

const fs::path kPack = PELLOWIN_BUILD_DATA;
const fs::path kTables = fs::path(PELLOWIN_CONTENT) / "csv";

// Masks in the body picture's frame (660 x 960, drawn y down here), with room around it for trains,
// wings and the left hand's items, which the model centres on (1, 1).
constexpr int kPad = 480, kWidth = 660 + 2 * kPad, kHeight = 960 + 2 * kPad;
// Slivers where a sleeve meets the bodice are smaller than this; a hole anyone sees is larger.
constexpr int kHoleLimit = 30;

struct Mask {
    std::vector<uint8_t> alpha = std::vector<uint8_t>(size_t(kWidth) * kHeight, 0);
    uint8_t at(int x, int y) const { return alpha[size_t(y) * kWidth + x]; }
    uint8_t& at(int x, int y) { return alpha[size_t(y) * kWidth + x]; }
    bool solid(int x, int y, int level = 128) const { return at(x, y) >= level; }
};

// Lays a picture on the mask centred on (ax, ay) of the body picture (origin bottom left). False
// when the pack lacks it.
bool lay(Mask& mask, const std::string& name, int ax, int ay) {
    const eng::PixelImage image = eng::ImageIO::loadImage((kPack / name).string());
    if (image.width == 0) return false;
    const int left = kPad + ax - image.width / 2, top = kPad + 960 - ay - image.height / 2;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int mx = left + x, my = top + y;
            if (mx < 0 || my < 0 || mx >= kWidth || my >= kHeight) continue;
            uint8_t& a = mask.at(mx, my);
            a = std::max(a, image.rgba[(size_t(y) * image.width + x) * 4 + 3]);
        }
    return true;
}

struct Item {
    std::string category;
    int number;
};

std::vector<int> numbersOf(const std::string& category) {
    std::ifstream in(kTables / (category + ".csv"));
    std::vector<int> numbers;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row)
        if (row >= 2 && !line.empty()) numbers.push_back(std::stoi(line.substr(0, line.find(','))));
    return numbers;
}

struct Anchor {
    const char* category;
    const char* suffixes[2];
    int x, y;
};

// The body model's points, by the picture's name.
const Anchor kAnchors[] = {{"under", {""}, 333, 408},   {"cloth", {""}, 337, 456},         {"coat", {""}, 337, 456},
                           {"trouser", {""}, 354, 409}, {"dress", {"_a", "_b"}, 333, 408}, {"sock", {""}, 354, 409},
                           {"shoe", {""}, 348, 268}};

Mask garment(const Item& item) {
    Mask mask;
    if (item.category == "hair") {
        EXPECT_TRUE(lay(mask, "hair_" + std::to_string(item.number) + "_b.png", 308, 554)) << item.number;
        EXPECT_TRUE(lay(mask, "hair_" + std::to_string(item.number) + "_a.png", 326, 710)) << item.number;
        return mask;
    }
    for (const Anchor& a : kAnchors) {
        if (item.category != a.category) continue;
        for (const char* suffix : a.suffixes)
            if (suffix)
                EXPECT_TRUE(lay(mask, item.category + "_" + std::to_string(item.number) + suffix + ".png", a.x, a.y))
                    << item.category << " " << item.number << suffix;
    }
    return mask;
}

std::vector<uint8_t> enclosedGaps(const Mask& m);

// The gaps her own pose encloses (between the arm bent to her hip and her waist): the background
// shows there through the bare figure, so a sleeve round them makes no hole.
const std::vector<uint8_t>& poseGaps() {
    static const std::vector<uint8_t> gaps = [] {
        Mask body;
        EXPECT_TRUE(lay(body, "player.png", 330, 480));
        return enclosedGaps(body);
    }();
    return gaps;
}

// Transparent regions the outside cannot reach: holes through the garment. The opening her neck
// goes through (inside a collar or between lapels) and the gaps of her pose are no holes. `marks`
// gets the holes in red over the garment in grey, for the picture a failure leaves.
std::vector<int> holes(const Mask& m, eng::PixelImage* marks = nullptr, bool poseGapsAreOutside = true) {
    std::vector<uint8_t> seen(m.alpha.size(), 0);
    std::vector<int> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        const size_t i = size_t(y) * kWidth + x;
        if (seen[i] || m.alpha[i] >= 64) return;
        seen[i] = 1;
        stack.push_back(int(i));
    };
    auto flood = [&] {
        int size = 0;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++size;
            const int x = i % kWidth, y = i / kWidth;
            push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
        }
        return size;
    };
    for (int x = 0; x < kWidth; ++x) push(x, 0), push(x, kHeight - 1);
    for (int y = 0; y < kHeight; ++y) push(0, y), push(kWidth - 1, y);
    flood();
    // The neck's opening: seen as reached from outside.
    for (int y = kPad + 960 - 780; y < kPad + 960 - 640; ++y)
        for (int x = kPad + 330 - 26; x <= kPad + 330 + 26; ++x) push(x, y);
    flood();
    if (poseGapsAreOutside) {
        const std::vector<uint8_t>& gaps = poseGaps();
        for (size_t i = 0; i < gaps.size(); ++i)
            if (gaps[i]) push(int(i % kWidth), int(i / kWidth));
        flood();
    }
    const std::vector<uint8_t> outside = seen;
    std::vector<int> sizes;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            push(x, y);
            if (!stack.empty()) sizes.push_back(flood());
        }
    if (marks) {
        marks->width = kWidth, marks->height = kHeight;
        marks->rgba.assign(size_t(kWidth) * kHeight * 4, 255);
        for (size_t i = 0; i < m.alpha.size(); ++i) {
            uint8_t* p = &marks->rgba[i * 4];
            if (m.alpha[i] >= 64)
                p[0] = p[1] = p[2] = 160;
            else if (!outside[i])
                p[0] = 255, p[1] = p[2] = 0;
        }
    }
    return sizes;
}

// Pixels of the lower layer under the upper garment's top edge (column by column, a little below
// its outline) that it leaves uncovered: showing through it or past its side. `marks` gets them in
// red over the garment in grey.
int uncovered(const Mask& lower, const Mask& upper, eng::PixelImage* marks = nullptr) {
    if (marks) {
        marks->width = kWidth, marks->height = kHeight;
        marks->rgba.assign(size_t(kWidth) * kHeight * 4, 255);
    }
    std::vector<int> topOf(kWidth, kHeight);
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            if (upper.solid(x, y)) {
                topOf[x] = y + 3;
                break;
            }
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Beside the garment counts as under it when a neighbouring column is covered there.
            int top = topOf[x];
            for (int dx = -4; dx <= 4; ++dx)
                if (x + dx >= 0 && x + dx < kWidth) top = std::min(top, topOf[x + dx] + 2);
            const bool shows = y >= top && lower.solid(x, y, 160) && !upper.solid(x, y, 96);
            count += shows ? 1 : 0;
            if (!marks) continue;
            uint8_t* p = &marks->rgba[(size_t(y) * kWidth + x) * 4];
            if (shows)
                p[0] = 255, p[1] = p[2] = 0;
            else if (upper.solid(x, y))
                p[0] = p[1] = p[2] = 160;
            else if (lower.solid(x, y))
                p[0] = p[1] = 200, p[2] = 255;
        }
    return count;
}

// The transparent pixels of a picture that the outside cannot reach.
std::vector<uint8_t> enclosedGaps(const Mask& m) {
    eng::PixelImage marks;
    holes(m, &marks, false);
    std::vector<uint8_t> gaps(m.alpha.size(), 0);
    for (size_t i = 0; i < gaps.size(); ++i) gaps[i] = marks.rgba[i * 4 + 1] == 0;  // red: enclosed
    return gaps;
}

std::vector<Item> itemsOf(const std::string& category, bool (*keep)(int) = nullptr) {
    std::vector<Item> items;
    for (int n : numbersOf(category))
        if (!keep || keep(n)) items.push_back({category, n});
    return items;
}

// Dresses that leave the underwear on (the model takes it off for costumes and swimwear).
bool keepsUnder(int number) { return number < 100 || (number > 400 && number < 500); }

class ItemFitTest : public ::testing::Test {};

TEST_F(ItemFitTest, NoGarmentHasAHoleThroughIt) {
    int checked = 0;
    for (const char* category : {"under", "cloth", "coat", "trouser", "dress", "sock", "shoe", "hair"})
        for (const Item& item : itemsOf(category)) {
            ++checked;
            eng::PixelImage marks;
            const std::vector<int> sizes = holes(garment(item), &marks);
            if (std::any_of(sizes.begin(), sizes.end(), [](int s) { return s >= kHoleLimit; })) {
                const fs::path picture = fs::path(PELLOWIN_BUILD_DATA).parent_path() / "item-holes" /
                                         (item.category + "_" + std::to_string(item.number) + ".png");
                fs::create_directories(picture.parent_path());
                eng::ImageIO::savePng(marks, picture.string());
                ADD_FAILURE() << item.category << " " << item.number << " has a hole through it (in red in "
                              << picture.string() << ")";
            }
        }
    EXPECT_GT(checked, 110);
}

// A hairstyle with bows of its own has a front picture without them for a head ornament to take
// their place (the body model shows it while one is worn): the same hair, whole, less the bows.
TEST_F(ItemFitTest, HairUnderAHeadOrnamentIsTheSameHairWithoutItsBows) {
    int checked = 0;
    for (const Item& hair : itemsOf("hair")) {
        const std::string base = "hair_" + std::to_string(hair.number);
        Mask bare;
        if (!lay(bare, base + "_a_head.png", 326, 710)) continue;
        ++checked;
        Mask plain;
        ASSERT_TRUE(lay(plain, base + "_a.png", 326, 710));
        int added = 0, removed = 0;
        for (size_t i = 0; i < bare.alpha.size(); ++i) {
            added += bare.alpha[i] >= 128 && plain.alpha[i] < 64;
            removed += plain.alpha[i] >= 128 && bare.alpha[i] < 64;
        }
        EXPECT_LE(added, 3) << base << ": something the plain front does not have";
        EXPECT_GE(removed, 100) << base << ": no bows left out";
        Mask whole = bare;
        EXPECT_TRUE(lay(whole, base + "_b.png", 308, 554));
        const std::vector<int> sizes = holes(whole);
        EXPECT_TRUE(std::none_of(sizes.begin(), sizes.end(), [](int size) { return size >= kHoleLimit; }))
            << base << " has a hole";
    }
    EXPECT_GE(checked, 1);
}

// The strap, cup or brief that shows at the edge of a top, trousers or a dress worn over it.
TEST_F(ItemFitTest, UnderwearNeverShowsThroughOrBesideWhatIsWornOverIt) {
    std::vector<std::pair<Item, Mask>> unders;
    for (const Item& u : itemsOf("under")) unders.emplace_back(u, garment(u));
    ASSERT_GE(unders.size(), 9u);
    std::vector<Item> over = itemsOf("trouser");
    for (const Item& d : itemsOf("dress", keepsUnder)) over.push_back(d);
    for (const Item& top : itemsOf("cloth")) over.push_back(top);
    for (const Item& item : over) {
        Mask upper = garment(item);
        if (item.category == "cloth") {
            // A top covers the bra: what lies above her waist and its hem (a slip may show below a
            // cropped top, as it would).
            int hemRow = 0;  // the lowest row of the top down her middle (sleeves reach lower)
            for (int y = 0; y < kHeight; ++y)
                if (upper.solid(kPad + 330, y)) hemRow = y;
            for (auto& [u, mask] : unders) {
                Mask bra = mask;
                for (int y = std::min(hemRow - 4, kPad + 960 - 575); y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x) bra.at(x, y) = 0;
                EXPECT_LE(uncovered(bra, upper), 3) << "under " << u.number << " shows at cloth " << item.number;
            }
            continue;
        }
        for (auto& [u, mask] : unders) {
            eng::PixelImage marks;
            if (uncovered(mask, upper, &marks) <= 3) continue;
            const fs::path picture =
                fs::path(PELLOWIN_BUILD_DATA).parent_path() / "item-bleed" /
                ("under" + std::to_string(u.number) + "_" + item.category + std::to_string(item.number) + ".png");
            fs::create_directories(picture.parent_path());
            eng::ImageIO::savePng(marks, picture.string());
            ADD_FAILURE() << "under " << u.number << " shows at " << item.category << " " << item.number
                          << " (in red in " << picture.string() << ")";
        }
    }
}

}  // namespace
