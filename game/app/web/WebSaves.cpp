#include "app/web/WebSaves.h"

#include <emscripten.h>

#include <cstdlib>

#include "app/web/WebGame.h"
#include "core/CategoryFile.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "home/MemoLayer.h"

namespace {

// Beside the panel, on the floor under the style card (which ends 10 pt above it).
const eng::Vec2 kCardPlace{254, 8};
const eng::Size kCardSize{372, 92};
const eng::Color4B kCardColour{255, 244, 248, 235};
const eng::Color3B kTitleColour{207, 53, 144};
const eng::Size kButtonSize{156, 44};
const eng::Color4B kButtonColour{245, 154, 192, 255};
const eng::Color4B kPressedColour{222, 110, 160, 255};

// clang-format off
// null: the page cannot tell (no storage manager), else whether the browser keeps the site's storage.
EM_JS(int, storageKept, (), {
    var kept = Module.pellowinSaves && Module.pellowinSaves.kept;
    return kept === true ? 1 : kept === false ? 0 : -1;
});

EM_JS(void, offerFile, (const char* bytes, int length, const char* name), {
    Module.pellowinSaves.offer(HEAPU8.slice(bytes, bytes + length), UTF8ToString(name));
});

EM_JS(void, askForFile, (), { Module.pellowinSaves.ask(); });

EM_JS(void, restartWithStore, (), {
    FS.syncfs(false, function(error) {
        if (error) Module.ccall("pellowinLog", null, ["string"], ["cannot store the imported save: " + error]);
        Module.pellowinSaves.imported(!error);
    });
});
// clang-format on

std::string storePath() { return std::string(WebGame::kSaveDir) + WebSaves::kStoreFile; }

eng::Label* text(const char* words, float size, const eng::Color3B& colour) {
    eng::Label* label = eng::Label::createWithSystemFont(words, "Helvetica", size);
    label->setColor(colour);
    return label;
}

eng::MenuItemSprite* button(const char* words, eng::MenuItem::Callback callback) {
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(
        eng::LayerColor::create(kButtonColour, kButtonSize.width, kButtonSize.height),
        eng::LayerColor::create(kPressedColour, kButtonSize.width, kButtonSize.height), std::move(callback));
    eng::Label* label = text(words, 24, {255, 255, 255});
    label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(label);
    return item;
}

void takeOut() {
    auto bytes = eng::FileUtils::getInstance().getDataFromFile(storePath());
    if (!bytes) return;  // logged
    offerFile(bytes->data(), static_cast<int>(bytes->size()), WebSaves::kStoreFile);
}

void addCard(MemoLayer* layer) {
    eng::LayerColor* card = eng::LayerColor::create(kCardColour, kCardSize.width, kCardSize.height);
    card->setPosition(kCardPlace);
    const int kept = storageKept();
    eng::Label* state = text(kept == 1   ? "存档：浏览器会一直保留"
                             : kept == 0 ? "存档：浏览器可能清除，请导出备份"
                                         : "存档：此浏览器不保证保留，请导出备份",
                             18, kTitleColour);
    state->setPosition(kCardSize.width / 2, 72);
    card->addChild(state);
    eng::MenuItemSprite* out = button("导出存档", [](eng::Ref*) {
        GameManager::shareGameManager()->audio->playEffect(MemoLayer::kClickEffect);
        takeOut();
    });
    eng::MenuItemSprite* in = button("导入存档", [](eng::Ref*) {
        GameManager::shareGameManager()->audio->playEffect(MemoLayer::kClickEffect);
        askForFile();
    });
    out->setPosition(kCardSize.width / 4 + 4, 30);
    in->setPosition(kCardSize.width * 3 / 4 - 4, 30);
    eng::Menu* menu = eng::Menu::create(out, in);
    menu->setPosition(0, 0);
    card->addChild(menu);
    layer->addChild(card);
}

}  // namespace

void WebSaves::install() { MemoLayer::setExtras(addCard); }

std::string WebSaves::problemWith(const std::string& bytes) {
    std::optional<std::string> json = CategoryFile::decode(bytes);
    if (!json) return "not a store file";
    CategoryFile::Parsed parsed = CategoryFile::parse(*json);
    if (parsed.integrity == CategoryFile::Integrity::Unreadable) return "not a store file";
    if (parsed.integrity == CategoryFile::Integrity::Altered) return "the store fails its check";
    if (!parsed.object.contains("time")) return "not a store of this game";
    return {};
}

bool WebSaves::bringIn(const std::string& bytes) {
    const std::string path = storePath();
    const eng::FileUtils& files = eng::FileUtils::getInstance();
    // Written as the game writes it: the file, then its plain backup.
    return files.writeFileAtomically(path, bytes) &&
           files.writeFileAtomically(CategoryFile::backupPath(path), *CategoryFile::decode(bytes));
}

// The card's export button; the page may ask for the same.
extern "C" EMSCRIPTEN_KEEPALIVE void pellowinExportSave() { takeOut(); }

// The page hands over the file the player chose (in memory it allocated, freed here); it says in its
// own words what came of it.
extern "C" EMSCRIPTEN_KEEPALIVE int pellowinImportSave(char* bytes, int length) {
    const std::string store(bytes, static_cast<size_t>(length));
    std::free(bytes);
    const std::string problem = WebSaves::problemWith(store);
    if (!problem.empty()) {
        eng::logWarning("the imported save is refused: %s", problem.c_str());
        return 0;
    }
    // The game stops first: no save of this session may follow the imported one.
    emscripten_pause_main_loop();
    if (!WebSaves::bringIn(store)) {
        emscripten_resume_main_loop();
        return 0;
    }
    eng::log("imported a save of %d bytes; the game starts again from it", length);
    restartWithStore();
    return 1;
}
