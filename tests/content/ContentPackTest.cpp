#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dressup/finalyScrollviewLayer.h"
#include "eng/AutoreleasePool.h"
#include "eng/FileUtils.h"
#include "eng/ImageIO.h"
#include "eng/Label.h"

namespace fs = std::filesystem;

// The generated content pack as the build leaves it: picture sizes, layers that sit on the body,
// captions, the pack checker's verdict, and generation that gives the same bytes every run.
namespace {

const fs::path kPack = PELLOWIN_BUILD_DATA;

struct CommandResult {
    int status;
    std::string out;
};

CommandResult run(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string out;
    char buf[4096];
    for (size_t n; pipe && (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

eng::PixelImage picture(const std::string& name) { return eng::ImageIO::loadImage((kPack / name).string()); }

bool opaque(const eng::PixelImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && image.rgba[(y * image.width + x) * 4 + 3] > 128;
}

// Share of a layer's opaque pixels that fall on the body's opaque pixels when the layer is centred
// on its point in the body picture (origin bottom left), as the body model places it.
double shareOnBody(const eng::PixelImage& body, const eng::PixelImage& layer, int ax, int ay) {
    const int left = ax - layer.width / 2, top = body.height - ay - layer.height / 2;
    long inked = 0, onBody = 0;
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x)
            if (opaque(layer, x, y)) {
                ++inked;
                onBody += opaque(body, left + x, top + y) ? 1 : 0;
            }
    return inked ? double(onBody) / inked : 0;
}

std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ContentPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = fs::temp_directory_path() / ("pellowin-content-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    void TearDown() override {
        eng::AutoreleasePool::getInstance().drain();  // the labels the tests made
        fs::remove_all(scratch);
    }
    fs::path scratch;
};

TEST_F(ContentPackTest, HeroinePicturesHaveTheModelsSizes) {
    const auto body = picture("player.png");
    EXPECT_EQ(body.width, 660);
    EXPECT_EQ(body.height, 960);
    const auto face = picture("playerFace.png");
    EXPECT_EQ(face.width, 640);
    EXPECT_EQ(face.height, 960);
    // Layers are centred on whole points only when both sides are even.
    for (const char* name : {"under_4.png", "cloth_6.png", "trouser_1.png", "shoe_6.png", "dress_78_a.png",
                             "dress_78_b.png", "shoe_83.png", "hair_1_a.png", "hair_1_b.png", "eye_1.png", "eye_1s.png",
                             "eyeclosed.png", "hand_101.png", "under_1_b.png"}) {
        const auto layer = picture(name);
        EXPECT_GT(layer.width, 0) << name;
        EXPECT_EQ(layer.width % 2, 0) << name;
        EXPECT_EQ(layer.height % 2, 0) << name;
    }
}

TEST_F(ContentPackTest, OutfitLayersLieOnTheBodyWhereTheModelCentresThem) {
    const auto body = picture("player.png");
    ASSERT_GT(body.width, 0);
    struct Case {
        const char* picture;
        int x, y;
        double atLeast;
    };
    // The new game's outfit, the guide's dress and shoes, and the face; left-hand items are
    // centred on (1, 1). A layer drawn for another point falls mostly off the body. (A sneaker's
    // sole reaches the floor under her lifted heel, off the body.)
    const Case cases[] = {
        {"under_4.png", 333, 408, 0.9},    {"cloth_6.png", 337, 456, 0.85},  {"trouser_1.png", 354, 409, 0.8},
        {"shoe_6.png", 348, 268, 0.5},     {"shoe_83.png", 348, 268, 0.6},   {"dress_78_a.png", 333, 408, 0.6},
        {"eye_1.png", 328, 798, 0.97},     {"brow_1.png", 328, 798, 0.97},   {"lip_1.png", 328, 798, 0.97},
        {"eyeclosed.png", 328, 798, 0.97}, {"hair_1_a.png", 326, 710, 0.45}, {"hand_1.png", 410, 549, 0.5},
        {"hand_101.png", 1, 1, 0.5},       {"neck_1.png", 341, 658, 0.85},   {"ear_1.png", 337, 755, 0.5},
    };
    for (const auto& c : cases) {
        const auto layer = picture(c.picture);
        ASSERT_GT(layer.width, 0) << c.picture;
        EXPECT_GE(shareOnBody(body, layer, c.x, c.y), c.atLeast) << c.picture;
        EXPECT_LT(shareOnBody(body, layer, c.x + 200, c.y), c.atLeast) << c.picture << " moved aside";
    }
}

TEST_F(ContentPackTest, CloseUpMakeupLiesOnTheFaceModelsFace) {
    const auto face = picture("playerFace.png");
    ASSERT_GT(face.width, 0);
    for (const char* name :
         {"eye_1s.png", "brow_1s.png", "lip_1s.png", "shadow_4s.png", "face_2s.png", "caihui_2s.png"}) {
        const auto layer = picture(name);
        ASSERT_GT(layer.width, 0) << name;
        EXPECT_GE(shareOnBody(face, layer, 284, 602), 0.97) << name;
        EXPECT_LT(shareOnBody(face, layer, 284 + 340, 602), 0.97) << name << " moved aside";
    }
}

TEST_F(ContentPackTest, CaptionedPicturesFitWhereTheGamePlacesThem) {
    struct Size {
        const char* picture;
        int w, h;
    };
    const Size sizes[] = {
        {"bg_set up.png", 560, 640},
        {"bg_pop1.png", 416, 360},
        {"bg_menu.png", 224, 888},
        // Level and price badges, centred on the 176 x 112 item button, are as narrow as puts their
        // digits (at (52, 32) and (88, 32) of the badge) in the column right of the item's card.
        {"button_choose before.png", 176, 112},
        {"button_lock.png", 56, 116},
        {"button_coinby.png", 56, 116},
        {"bg_bubble.png", 640, 170},
        {"white.png", 640, 1136},
        {"bg_1.jpg", 768, 1136},
        {"button_confirm.png", 200, 84},
        // The right name plate ends at the speech box's edge; the choice panel at the screen's; the
        // title's star reaches past the logo laid over it.
        {"bg_bubble_name2.png", 88, 52},
        {"bg_tchoosen.png", 540, 440},
        {"beganStar.png", 300, 300},
        // Character maps: ten digits, then "/" and the ";" sign (12 glyphs); the level strip's "L" "v".
        {"num_general1.png", 12 * 16, 40},
        {"num_general2.png", 12 * 16, 40},
        {"num_coin.png", 12 * 24, 40},
        {"num_clotheslv.png", 12 * 18, 32},
        {"num_month.png", 12 * 56, 40},
        // The date rating's badge at y 148 stops 5 above the confirm button (84 high at y 82).
        {"judge_btn_up1.png", 200, 38},
        {"judge_btn_up2.png", 200, 38},
        {"judge_btn_up3.png", 200, 38},
    };
    for (const auto& s : sizes) {
        const auto p = picture(s.picture);
        EXPECT_EQ(p.width, s.w) << s.picture;
        EXPECT_EQ(p.height, s.h) << s.picture;
    }
    // The caption of the confirm button is white text across its middle.
    const auto button = picture("button_confirm.png");
    ASSERT_GT(button.width, 0);
    int white = 0;
    for (int x = 40; x < 160; ++x) {
        const uint8_t* p = &button.rgba[(42 * button.width + x) * 4];
        white += p[0] > 235 && p[1] > 235 && p[2] > 235 ? 1 : 0;
    }
    EXPECT_GT(white, 15);
    // The common atlas holds it as a frame of the same size.
    eng::ValueMap atlas = eng::FileUtils::getInstance().getValueMapFromFile((kPack / "Tcomon_default.plist").string());
    const eng::ValueMap& frame = atlas["frames"].asValueMap()["button_confirm.png"].asValueMap();
    EXPECT_EQ(frame.at("sourceSize").asString(), "{200,84}");
    EXPECT_EQ(atlas["metadata"].asValueMap()["textureFileName"].asString(), "Tcomon_default.png");
}

TEST_F(ContentPackTest, PackPassesTheChecker) {
    const CommandResult r = run(std::string(PELLOWIN_DATA_TOOL) + " check " + quoted(kPack));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("check passed"), std::string::npos) << r.out;
}

TEST_F(ContentPackTest, CheckerReportsPicturesFramesAndScriptsThePackLacks) {
    const fs::path copy = scratch / "data";
    fs::copy(kPack, copy, fs::copy_options::recursive);
    fs::remove(copy / "dress_78_b.png");
    fs::remove(copy / "npc_7_4.png");
    // Pictures that are there but do not decode, and the sounds the game plays.
    fs::resize_file(copy / "Tcomon_default.png", fs::file_size(copy / "Tcomon_default.png") / 2);
    std::ofstream(copy / "bg_1.jpg", std::ios::binary) << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    fs::remove(copy / "sound_3.mp3");
    std::ofstream(copy / "music_2.mp3", std::ios::binary) << "not a sound";
    {
        std::ofstream plain(scratch / "2001.csv", std::ios::binary);
        plain << "label,command,jump,note,arg1\r\nr1,sya,0,,1,hi\r\nr2,scene,0,,99\r\nr3,choose,0,,a||go||40\r\n";
    }
    ASSERT_EQ(run(std::string(PELLOWIN_DATA_TOOL) + " table encrypt " + quoted(scratch / "2001.csv") + " " +
                  quoted(copy / "csv/2001.csv"))
                  .status,
              0);
    const CommandResult r = run(std::string(PELLOWIN_DATA_TOOL) + " check " + quoted(copy));
    EXPECT_EQ(r.status, 1);
    for (const std::string& line :
         std::vector<std::string>{"csv/dress.csv: item 78 names the picture dress_78_b.png, which is missing",
                                  "csv/1.csv: row 12 names the picture npc_7_4.png, which is missing",
                                  "csv/2001.csv: row 2: unknown command \"sya\"",
                                  "csv/2001.csv: row 3 names the picture bg_99.jpg, which is missing",
                                  "csv/2001.csv: row 4: choice \"go\" jumps to \"40\", not a row of the script",
                                  "csv/2001.csv: has no \"fin\" row, so the event never ends",
                                  "Tcomon_default.png: does not decode: cannot decode picture",
                                  "bg_1.jpg: does not decode: cannot decode picture " + (copy / "bg_1.jpg").string() +
                                      ": it is neither a PNG nor a JPEG file",
                                  "sound_3.mp3: missing; the game plays it", "music_2.mp3: is not an MP3 file"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

// The school's list once offered the park's flower-shop mission, and the school's phone call with it;
// a phone call to a place without missions would play the fallback.
TEST_F(ContentPackTest, CheckerReportsAMissionOffItsPlacesBackground) {
    const fs::path copy = scratch / "data";
    fs::copy(kPack, copy, fs::copy_options::recursive);
    {
        std::ofstream list(copy / "data/SerchMissionPlist.plist", std::ios::binary);
        list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                "<key>1</key><dict><key>231</key><integer>1</integer></dict>"
                "<key>2</key><dict><key>332</key><integer>1</integer></dict>"
                "</dict></plist>\n";
    }
    const CommandResult r = run(std::string(PELLOWIN_DATA_TOOL) + " check " + quoted(copy));
    EXPECT_EQ(r.status, 1);
    for (const char* line :
         {"data/SerchMissionPlist.plist: place 1 plays mission 231 on bg_11.jpg, not the place's bg_6.jpg",
          "data/SerchMissionPlist.plist: place 1 plays mission 231, whose story shows bg_11.jpg, not the place's "
          "bg_6.jpg",
          "csv/renwu1.csv: phone task 230 (苏晴约你去学校帮忙) plays mission 231 on bg_11.jpg",
          "csv/renwu1.csv: phone task 530 (商场新品发布会在招模特) sends her to place 4, which offers no mission"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    EXPECT_EQ(r.out.find("place 2 plays"), std::string::npos) << "the café's own mission is where it belongs\n"
                                                              << r.out;
    EXPECT_EQ(r.out.find("phone task 330"), std::string::npos) << r.out;
}

TEST_F(ContentPackTest, GenerationGivesTheSameBytesEveryRun) {
    const CommandResult r = run(std::string(PELLOWIN_ARTGEN) + " " + quoted(PELLOWIN_CONTENT) + " " + quoted(scratch));
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream list(scratch / ".artgen-files");
    int compared = 0;
    for (std::string name; std::getline(list, name); ++compared)
        EXPECT_TRUE(fileBytes(scratch / name) == fileBytes(kPack / name)) << name;
    EXPECT_GT(compared, 400);
}

// Pictures laid over others, or under them, keep in sight what must show: the day picker, wider than
// the screen, draws its frame where the screen shows it (64 points in from each side); the NEW tag
// sits in its picture's top right corner, off the caption of the button it marks.
TEST_F(ContentPackTest, OverlaidPicturesLeaveWhatMustShow) {
    const auto picker = picture("bg_day month blood.png");
    ASSERT_EQ(picker.width, 768);
    for (int x : {10, 768 - 10}) EXPECT_FALSE(opaque(picker, x, 300)) << x;
    for (int x : {68, 768 - 68}) EXPECT_TRUE(opaque(picker, x, 300)) << x;
    // The title's star sits behind the logo (rows 150 +- 85 of it): a glint at its centre, never
    // reaching out across the logo's lettering above or below it.
    const auto star = picture("beganStar.png");
    ASSERT_EQ(star.height, 300);
    EXPECT_TRUE(opaque(star, 150, 150));
    for (int y : {40, 260}) EXPECT_FALSE(opaque(star, 150, y)) << y;
    const auto tag = picture("img_new.png");
    ASSERT_EQ(tag.width, 80);
    EXPECT_TRUE(opaque(tag, 60, 16));
    EXPECT_FALSE(opaque(tag, 40, 40));
    EXPECT_FALSE(opaque(tag, 20, 60));
}

bool ink(const eng::PixelImage& image, int x, int y) {
    const uint8_t* p = &image.rgba[(y * image.width + x) * 4];
    return std::min({p[0], p[1], p[2]}) < 150;
}

struct GlyphInk {
    int height, left, right;
};

// Where one glyph cell of a character map is inked, in the cell's own columns.
GlyphInk glyphInk(const eng::PixelImage& map, int cell, int glyphWidth) {
    int top = map.height, bottom = -1;
    GlyphInk g{0, glyphWidth, -1};
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < glyphWidth; ++x)
            if (opaque(map, cell * glyphWidth + x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                g.left = std::min(g.left, x);
                g.right = std::max(g.right, x);
            }
    g.height = bottom - top + 1;
    return g;
}

// Both sign-in boards print a reward in every one of the 30 cells the game marks (centres at
// (80 + 96 c, 672 - 112 r), origin bottom left): its name under the middle, where the check mark
// laid on a centre covers none of it, and an item's own picture above it (which a signed day's mark
// may cover: it has been given).
TEST_F(ContentPackTest, SignInBoardsPrintEveryRewardWhereTheMarkLeavesItReadable) {
    const auto mark = picture("signin_btn_check.png");
    ASSERT_EQ(mark.width, 80);
    const std::set<int> itemDays = {1, 2, 7, 12, 18, 24, 30};
    for (const char* name : {"signin_bg.png", "signin_bg2.png"}) {
        const auto board = picture(name);
        ASSERT_EQ(board.height, 800) << name;
        for (int day = 0; day < 30; ++day) {
            const int cx = 80 + 96 * (day % 6), cy = board.height - (672 - 112 * (day / 6));
            int printed = 0, hidden = 0, coloured = 0;
            for (int y = cy + 26; y < cy + 52; ++y)
                for (int x = cx - 44; x < cx + 44; ++x) {
                    if (!ink(board, x, y)) continue;
                    ++printed;
                    hidden += opaque(mark, x - cx + 40, y - cy + 40) ? 1 : 0;
                }
            // Inside the item's card, clear of its rim: what stands out from the card's face.
            const uint8_t* face = &board.rgba[((cy - 28) * board.width + cx - 22) * 4];
            for (int y = cy - 30; y < cy + 14; ++y)
                for (int x = cx - 22; x < cx + 22; ++x) {
                    const uint8_t* p = &board.rgba[(y * board.width + x) * 4];
                    int most = 0;
                    for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(p[k] - face[k]));
                    coloured += most > 24 ? 1 : 0;
                }
            EXPECT_GT(printed, 60) << name << " day " << day + 1;
            EXPECT_LT(hidden, printed / 50 + 1) << name << " day " << day + 1;
            if (std::string(name) == "signin_bg.png" && itemDays.count(day + 1))
                EXPECT_GT(coloured, 40) << name << " day " << day + 1 << " shows no item";
        }
    }
}

// The birthday's month glyph sits right before the day digits: about as tall as they are, wider by
// its 月, and ending against them.
TEST_F(ContentPackTest, MonthGlyphsReadAsMonthsBeforeTheDay) {
    const auto months = picture("num_month.png"), days = picture("num_general1.png");
    ASSERT_EQ(months.width, 12 * 56);
    const GlyphInk one = glyphInk(days, 1, 16);
    for (int month = 0; month < 12; ++month) {
        const GlyphInk g = glyphInk(months, month, 56);
        EXPECT_LE(g.height, one.height * 1.3) << month + 1;
        EXPECT_GE(g.right, 56 - 6) << month + 1;
        EXPECT_GT(g.right - g.left, one.right - one.left + 16) << month + 1;
    }
}

// Any text of the message table may open in the small notice: bold 30 pt wrapped in a 270 x 112 box.
TEST_F(ContentPackTest, MessageTableTextsFitTheSmallNoticeBox) {
    eng::ValueMap table = eng::FileUtils::getInstance().getValueMapFromFile((kPack / "data/RBS.plist").string());
    const eng::ValueVector& texts = table["ch"].asValueVector();
    ASSERT_GT(texts.size(), 9u);
    for (const eng::Value& text : texts) {
        eng::Label* label = eng::Label::createWithSystemFont(text.asString(), "Helvetica-Bold", 30, {270, 0});
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->getContentSize().height, 112) << text.asString();
    }
}

}  // namespace

// The list lays its level and price badges centred on each 176 x 112 item button with their digits
// at (88, 32) (level, centred) and (52, 32) (price, from the left) of the badge, drawn smaller: a
// four-figure price or "Lv20" stays in the column right of the item's card (x 112 to 176 of the
// button), the lock or coin rests on the card's rim, and the icons draw the item on that card, a
// square of 110, never under the badge.
TEST_F(ContentPackTest, ItemBadgesSitBesideTheItemNotOverIt) {
    constexpr int kCard = 112, kButton = 176, kGlyph = 18, kItemBox = 9;  // the item keeps 9 in from the card's edge
    const double glyph = kGlyph * finalyScrollviewLayer::kDigitScale;
    for (const char* name : {"button_lock.png", "button_coinby.png"}) {
        const auto badge = picture(name);
        ASSERT_GT(badge.width, 0) << name;
        const int left = (kButton - badge.width) / 2;  // the badge's left edge in the button
        int over = 0;
        for (int y = 0; y < badge.height; ++y)
            for (int x = 0; x < badge.width; ++x)
                over += opaque(badge, x, y) && left + x < kCard - 1 - kItemBox ? 1 : 0;
        EXPECT_EQ(over, 0) << name << ": lies over the item";
        const bool level = std::string(name) == "button_lock.png";
        const double first = level ? left + 88 - 2 * glyph : left + 52;
        EXPECT_GE(first, kCard) << name;
        EXPECT_LE(first + 4 * glyph, kButton) << name;
    }
    // The item in the icon stays on its card; the column holds only its name.
    eng::ValueMap atlas = eng::FileUtils::getInstance().getValueMapFromFile((kPack / "TDress_default.plist").string());
    const auto sheet = picture("TDress_default.png");
    const std::string frame = atlas["frames"].asValueMap()["dressicon_5.png"].asValueMap().at("frame").asString();
    int fx = 0, fy = 0;
    ASSERT_EQ(std::sscanf(frame.c_str(), "{{%d,%d}", &fx, &fy), 2) << frame;
    int itemInColumn = 0, onCard = 0;
    for (int y = 60; y < 112; ++y)  // below the name, where the badge goes
        for (int x = 0; x < kButton; ++x)
            if (opaque(sheet, fx + x, fy + y)) (x >= kCard ? itemInColumn : onCard) += 1;
    EXPECT_EQ(itemInColumn, 0);
    EXPECT_GT(onCard, 400);
}

// Each puzzle picture can be put back together by eye: every tile has shapes of its own to go by
// (edges, not a stretch of plain sky or wallpaper), and no two tiles look alike.
TEST_F(ContentPackTest, PuzzlePicturesShowSomethingInEveryTile) {
    auto channelGap = [](const eng::PixelImage& a, size_t i, const eng::PixelImage& b, size_t j) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a.rgba[i * 4 + c] - b.rgba[j * 4 + c]));
        return most;
    };
    for (int n = 1; n <= 13; ++n) {
        std::vector<eng::PixelImage> tiles;
        for (int k = 1; k <= 9; ++k)
            tiles.push_back(picture("picture" + std::to_string(n) + "_" + std::to_string(k) + ".png"));
        for (int k = 0; k < 9; ++k) {
            const eng::PixelImage& t = tiles[k];
            ASSERT_GT(t.width, 0) << n << "_" << k + 1;
            int edges = 0;
            for (int y = 0; y + 1 < t.height; ++y)
                for (int x = 0; x + 1 < t.width; ++x) {
                    const size_t at = static_cast<size_t>(y) * t.width + x;
                    edges += std::max(channelGap(t, at, t, at + 1), channelGap(t, at, t, at + t.width)) > 24;
                }
            EXPECT_GE(edges * 1000 / (t.width * t.height), 12)
                << "picture " << n << " tile " << k + 1 << " is nearly plain: " << edges * 1000 / (t.width * t.height)
                << "‰ edges";
        }
        for (int a = 0; a < 9; ++a)
            for (int b = a + 1; b < 9; ++b) {
                long long diff = 0;
                const size_t pixels = tiles[a].rgba.size() / 4;
                for (size_t at = 0; at < pixels; ++at) diff += channelGap(tiles[a], at, tiles[b], at);
                EXPECT_GE(diff / static_cast<long long>(pixels), 10)
                    << "picture " << n << ": tiles " << a + 1 << " and " << b + 1
                    << " look alike: " << diff / static_cast<long long>(pixels);
            }
    }
}

// The adventure's people are seen from the waist up, solid down to their picture's foot (which the
// page lays on the screen's foot), not heads over see-through shoulders.
TEST_F(ContentPackTest, AdventurePeopleAreSolidToTheirPicturesFoot) {
    for (const char* name : {"adventure_2.png", "adventure_12.png", "adventure_13.png", "adventure_17.png"}) {
        const eng::PixelImage image = picture(name);
        ASSERT_GT(image.width, 0) << name;
        int solid = 0, faint = 0, foot = 0;
        for (int y = image.height / 2; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const int alpha = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
                solid += alpha == 255;
                faint += alpha > 16 && alpha < 240;
                foot += y == image.height - 1 && alpha == 255;
            }
        EXPECT_LT(faint, solid / 10) << name << " is see-through below its shoulders";
        EXPECT_GT(foot, 60) << name << " does not reach its picture's foot";
    }
}
