#include "story/EventLayer.h"

#include <climits>
#include <iostream>
#include <unordered_map>

#include "core/BoPoint.h"
#include "core/CCSVParse.h"
#include "core/ELayer.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/TaskFlags.h"
#include "eng/BezierTo.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/FadeIn.h"
#include "eng/FadeOut.h"
#include "eng/Hide.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveTo.h"
#include "eng/NotificationCenter.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "eng/Utf8.h"
#include "story/NpcSprite.h"
#include "ui/SceneKit.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr const char* kFont = EventLayer::kTextFont;
constexpr int kPortraitTag = 66;
constexpr int kChoiceBoardTag = 4;
constexpr int kWordScreenTag = 5;
constexpr int kOptionCount = 3;
constexpr int kCharactersPerLine = 15;
// A line is revealed every 30 ticks and rises 2 per tick, so lines follow each other 60 apart, one
// each 0.3 seconds.
constexpr int kTicksPerLine = 30;
constexpr float kRisePerTick = 2;
constexpr float kRollInterval = 0.01f;
constexpr float kPause = 0.5f;
constexpr const char* kRollKey = "wordsRoll";
const eng::Color3B kTextColor{56, 56, 56};
const eng::Color3B kChoiceColor{115, 67, 56};

eng::Vec2 design(int x, int y) { return BoPoint::spIOS1(x, y); }

// The layer's own furniture stays usable (and tappable where it is a button) when a picture is
// missing; the engine has logged it.
eng::Sprite* orBlank(eng::Sprite* picture) { return picture ? picture : eng::Sprite::create(); }

eng::Label* makeLabel(const std::string& text, float size, const eng::Size& area = eng::Size::ZERO) {
    return eng::Label::createWithSystemFont(text, kFont, size, area);
}

// A choice column such as "1||Stay||12" gives three parts: part 1 is the button text and part 2
// the script row to jump to. isOption() accepts exactly three parts.
TextList options(const std::string& column) { return BoPoint::split(column, "||"); }

// Script rows count from 1; the lowest int still lands before the first row, without overflow.
int rowIndex(int jump) { return jump == INT_MIN ? INT_MIN : jump - 1; }

// A penalty never takes a positive value below 1, and leaves nothing above 0 once it is at or below.
int boundedChange(int old, int amount) {
    int result = Saturating::add(old, amount);
    if (amount >= 0) return result;
    if (old <= 0) return 0;
    return std::max(result, 1);
}

// Searches depth first and tests a child before its descendants, so of two nested event layers the
// outer one is found.
EventLayer* findEvent(eng::Node* node) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* event = dynamic_cast<EventLayer*>(child)) return event;
        if (EventLayer* event = findEvent(child)) return event;
    }
    return nullptr;
}

}  // namespace

EventLayer* EventLayer::newLayer(int id) {
    EventLayer* layer = SceneKit::create(new EventLayer());
    if (layer) layer->initLayer(id);
    return layer;
}

bool EventLayer::initLayer(int id) {
    nomalInit(id);
    selectEventWithID(id);
    return true;
}

void EventLayer::nomalInit(int id) {
    manager = GameManager::shareGameManager();
    player = manager->player;
    std::string idText = std::to_string(id);
    TextList& seen = player->boPlayermodel.seenEvents;
    // The event counts as seen from its start, so leaving it halfway does not undo that. The id is
    // stored once, and a replay causes no save here.
    if (!BoPoint::containWithVector(idText, seen)) {
        seen.push_back(idText);
        player->saveProfile();
    }
    // The window size must be known before the build steps, and the text box must exist before the
    // name plates, which are its children.
    winSize = eng::Director::getInstance()->getWinSize();
    eventId = id;
    cursor = 0;
    background = nullptr;
    cgPicture = nullptr;
    buildTextBox();
    buildNamePlates();
    buildRewardIcons();
    swallowTouches();
}

void EventLayer::buildTextBox() {
    // The box is a menu item so that a tap on it can turn the page. It stays hidden until the
    // first "say" row.
    textBox = eng::MenuItemSprite::create(orBlank(eng::Sprite::create("bg_bubble.png")), nullptr,
                                          [this](eng::Ref* sender) { onClickTextField(sender); });
    textBox->setAnchorPoint({0.5f, 0});
    textBox->setPosition(winSize.width / 2, 96);
    textBox->setVisible(false);
    eng::Menu* menu = eng::Menu::create(textBox);
    menu->setPosition(0, 0);
    addChild(menu, 4);
    textLabel = makeLabel("", kTextSize);
    textLabel->setAnchorPoint({0, 1});
    textLabel->setColor(kTextColor);
    useTextArea(false);
    textBox->addChild(textLabel, 4);
}

void EventLayer::buildNamePlates() {
    // The label is handed back through the name reference, which fills nameLabel1 or nameLabel2.
    // Plates are children of the text box and so disappear with it.
    auto plate = [this](const char* picture, eng::Vec2 at, eng::Label*& name, eng::Color3B ink) {
        eng::Sprite* sprite = orBlank(eng::Sprite::create(picture));
        sprite->setPosition(at);
        sprite->setVisible(false);
        textBox->addChild(sprite, 4);
        name = makeLabel("", 26);
        name->setColor(ink);
        name->setPosition(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2);
        sprite->addChild(name);
        return sprite;
    };
    namePlate1 = plate("bg_bubble_name1.png", {172, 156}, nameLabel1, eng::Color3B::WHITE);
    namePlate2 = plate("bg_bubble_name2.png", {596, 155}, nameLabel2, kTextColor);
}

void EventLayer::buildRewardIcons() {
    // One hidden sprite per reward kind is built here and reused by flyReward() for each flight.
    // Its z of 30 puts it above the pictures, the text box and the choice board.
    auto icon = [this](eng::Sprite* picture) {
        eng::Sprite* sprite = orBlank(picture);
        sprite->setPosition(design(480, 300));
        sprite->setVisible(false);
        addChild(sprite, 30);
        return sprite;
    };
    heartIcon = icon(eng::Sprite::create("img_bubblearrow.png"));
    coinIcon = icon(eng::Sprite::createWithSpriteFrameName("work_img_coin.png"));
    energyIcon = icon(eng::Sprite::createWithSpriteFrameName("work_img_energy.png"));
    popularityIcon = icon(eng::Sprite::create("img_popularity_add.png"));
}

void EventLayer::swallowTouches() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void EventLayer::readEventCSVWithID(int id) {
    std::vector<TextList>& table = manager->eventRows;
    if (!table.empty()) {
        eng::log("dbarray is %d", static_cast<int>(table.size()));
        // The table belongs to the manager and may still hold another event's rows. Clearing it
        // before the file is opened means a failed read leaves it empty, rather than replaying
        // those rows.
        table.clear();
    }
    CCSVParse parse(std::cin, ",");
    std::string file = "csv/" + std::to_string(id) + ".csv";
    if (!parse.openFile(file)) {
        eng::logWarning("event %d: its script %s could not be read", id, file.c_str());
        return;
    }
    for (const std::string& line : parse.lines) table.push_back(BoPoint::split(line, ","));
}

void EventLayer::selectEventWithID(int id) {
    if (id == 0) {
        // No script to play: the owner still hears that the event is over.
        eng::log("EventID有误！！！！！");
        endEvent();
        return;
    }
    eng::log("EventID:%i", id);
    readEventCSVWithID(id);
    // An empty script is not caught here: runRowAtCursor() finds no row 1 and ends the event.
    if (rows.empty())
        rows = manager->eventRows;
    else
        eng::log("_event不是NULL");
    runRowAtCursor();
}

// Moves the cursor past the row it returns, so while a row runs, cursor equals that row's number
// counted from 1, as the warnings print it. There is no bounds check here; runRowAtCursor() makes
// it beforehand.
TextList EventLayer::runEvent() { return rows[cursor++]; }

// Column 2 of the row just finished may name the row to go to. A 5 sets the cursor to index 4, and
// 0 keeps the cursor on the following row.
void EventLayer::nextEvent() {
    int jump = BoPoint::toInt(column(2));
    if (jump != 0) cursor = rowIndex(jump);
    runRowAtCursor();
}

void EventLayer::runRowAtCursor() {
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) {
        // A jump off the script, or a script without "fin": end as "fin" would.
        eng::logWarning("event %d has no row %d; it ends there", eventId, cursor + 1);
        endEvent();
        return;
    }
    currentRow = runEvent();
    actionEvent();
}

void EventLayer::actionEvent() { (this->*commandFor(command()))(); }

EventLayer::Command EventLayer::commandFor(const std::string& word) {
    static const std::unordered_map<std::string, Command> commands = {
        {"scene", &EventLayer::doScene},     {"energy", &EventLayer::doEnergy}, {"coins", &EventLayer::doCoins},
        {"popular", &EventLayer::doPopular}, {"heart", &EventLayer::doHeart},   {"music", &EventLayer::doMusic},
        {"emote", &EventLayer::doEmote},     {"move", &EventLayer::doMove},     {"in", &EventLayer::doIn},
        {"out", &EventLayer::doOut},         {"say", &EventLayer::doSay},       {"word", &EventLayer::doWord},
        {"cgin", &EventLayer::doCgin},       {"cgout", &EventLayer::doCgout},   {"choose", &EventLayer::doChoose},
        {"fin", &EventLayer::doFin},
    };
    auto found = commands.find(word);
    return found == commands.end() ? &EventLayer::pause : found->second;
}

// Returns a reference into currentRow, which is replaced when the next row starts. Callbacks that
// need the text later take a copy of it.
const std::string& EventLayer::column(size_t n) const {
    // A row shorter than its command reads has empty texts there.
    static const std::string missing;
    return n < currentRow.size() ? currentRow[n] : missing;
}

void EventLayer::thenNext(eng::Node* target, eng::FiniteTimeAction* own, std::function<void()> before) {
    target->runAction(eng::Sequence::create(own, eng::CallFunc::create([this, before] {
                                                if (before) before();
                                                nextEvent();
                                            })));
}

void EventLayer::pause() { thenNext(this, eng::DelayTime::create(kPause)); }

// --- stage -----------------------------------------------------------------------------------------

void EventLayer::doScene() {
    std::string name = column(4);
    if (background) {
        thenNext(background,
                 eng::Sequence::create(eng::FadeOut::create(0.5f),
                                       eng::CallFunc::create([this, name](eng::Node* s) { sceneCallFo(s, name); }),
                                       eng::FadeIn::create(0.5f)));
        return;
    }
    background = eng::Sprite::create("bg_" + name + ".jpg");
    if (!background) return pause();
    background->setPosition(winSize.width / 2, winSize.height / 2);
    background->setOpacity(0);
    addChild(background, 1);
    thenNext(background, eng::FadeIn::create(1.0f));
}

void EventLayer::sceneCallFo(eng::Node* sender, const std::string& name) {
    background->setTexture("bg_" + name + ".jpg");
}

void EventLayer::doMusic() {
    if (!column(4).empty()) manager->audio->playMusci(BoPoint::toInt(column(4)));
    pause();
}

void EventLayer::doEmote() {
    if (column(4) == "right" && npc) npc->setEmote(BoPoint::toInt(column(5)));
    pause();
}

// Whatever is not "left" means the npc. The result is null while that figure is off stage, and
// callers then pause instead of moving it.
eng::Node* EventLayer::figureFor(const std::string& who) const {
    if (who == "left") return heroine;
    return npc;
}

void EventLayer::doMove() {
    eng::Node* figure = figureFor(column(4));
    if (!figure) return pause();
    const std::string& where = column(5);
    // Texts other than "left" and "right" mean the middle, 300. The height is kept, so a move is
    // purely sideways.
    float x = where == "left" ? 96 : where == "right" ? 484 : 300;
    thenNext(figure, eng::MoveTo::create(0.5f, {x, figure->getPositionY()}));
}

void EventLayer::doIn() {
    eng::Node* figure = nullptr;
    // Column 5 says who enters: 1 is the player's own figure in the current outfit, and other
    // numbers are passed on as an npc id.
    if (BoPoint::toInt(column(5)) == 1) {
        heroine = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
        if (heroine) heroine->setScale(1.4f);
        figure = heroine;
    } else {
        npc = NpcSprite::NpcSpriteWithID(BoPoint::toInt(column(5)), BoPoint::toInt(column(6)));
        figure = npc;
    }
    if (!figure) {
        eng::logWarning("event %d: row %d brings no one on stage", eventId, cursor);
        return pause();
    }
    // With the anchor in the middle, a position means the figure's centre; doOut() relies on this
    // when it adds half a width.
    figure->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    // Entry starts beyond the screen edge. With a window 640 wide, the design x is -320 on the
    // left and 320 + 382 = 702 on the right.
    figure->setPosition(column(6) == "left" ? design(static_cast<int>(-winSize.width / 2), 186)
                                            : design(static_cast<int>(winSize.width / 2 + 382), 421));
    addChild(figure, 2);
    const std::string& place = column(7);
    eng::Vec2 to = place == "left"     ? design(146, 186)
                   : place == "right"  ? design(382, 421)
                   : place == "center" ? design(320, 186)
                                       : eng::Vec2::ZERO;
    thenNext(figure, eng::MoveTo::create(0.5f, to));
}

void EventLayer::doOut() {
    leavingSide = column(4);
    eng::Node* figure = figureFor(leavingSide);
    if (!figure) return pause();
    float halfWidth = figure->getBoundingBox().size.width / 2;
    // A centre half a width beyond the edge puts the whole figure just out of sight.
    float x = column(5) == "left" ? -halfWidth : winSize.width + halfWidth;
    thenNext(figure, eng::MoveTo::create(0.5f, {x, figure->getPositionY()}), [this] {
        if (leavingSide == "left" && heroine) {
            heroine->removeFromParent();
            // Cleared with the removal, so that figureFor() reports the side as empty to later
            // rows.
            heroine = nullptr;
        } else if (leavingSide == "right" && npc) {
            npc->removeFromParent();
            npc = nullptr;
        }
    });
}

// --- rewards ---------------------------------------------------------------------------------------

void EventLayer::doEnergy() {
    int amount = BoPoint::toInt(column(4));
    player->addPower(amount);
    flyReward(energyIcon, amount);
}

void EventLayer::doCoins() {
    int amount = BoPoint::toInt(column(4));
    player->boPlayermodel.gold = Saturating::add(player->boPlayermodel.gold, amount);
    flyReward(coinIcon, amount);
}

void EventLayer::doPopular() {
    int amount = BoPoint::toInt(column(4));
    int& popularity = player->boPlayermodel.popularity;
    popularity = boundedChange(popularity, amount);
    // The icon is reused, so the texture is set for gains as well; otherwise a gain after a loss
    // would show the decrease picture.
    popularityIcon->setTexture(amount < 0 ? "img_popularity_decrease.png" : "img_popularity_add.png");
    flyReward(popularityIcon, amount);
}

void EventLayer::doHeart() {
    TextList parts = BoPoint::split(column(4), "|");
    int amount = BoPoint::toInt(parts[0]);
    int friendNumber = parts.size() > 1 ? BoPoint::toInt(parts[1]) : 0;
    TextList& affinity = player->boPlayermodel.npcAffinity;
    if (friendNumber < 2 || friendNumber > 7 || static_cast<size_t>(friendNumber - 2) >= affinity.size()) {
        eng::logWarning("event %d: row %d gives hearts to friend %d, who is not one", eventId, cursor, friendNumber);
        return pause();
    }
    const size_t index = static_cast<size_t>(friendNumber - 2);
    affinity[index] = std::to_string(boundedChange(BoPoint::toInt(affinity[index]), amount));
    TextList& flags = player->boPlayermodel.taskFlags;
    if (amount >= 0 && !BoPoint::containWithVector(TaskFlags::kHeartsGained, flags))
        flags.push_back(TaskFlags::kHeartsGained);
    flyReward(heartIcon, amount);
}

void EventLayer::flyReward(eng::Sprite* icon, int amount) {
    // Paid now, so saved now: a quit before the next save would take it back.
    player->saveProfile();
    // Every flight starts whole, even after an earlier one faded and shrank the icon.
    icon->setVisible(true);
    icon->setOpacity(255);
    icon->setScale(1);
    eng::FiniteTimeAction* fade = eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeOut::create(0.5f));
    eng::FiniteTimeAction* flight;
    if (amount <= 0) {
        icon->setPosition(design(480, 360));
        flight =
            eng::Spawn::create(eng::BezierTo::create(1.0f, {design(580, 270), design(380, 90), design(480, 0)}), fade);
    } else {
        icon->setPosition(design(480, 200));
        flight = eng::Spawn::create(eng::BezierTo::create(1.0f, {design(580, 270), design(380, 410), design(480, 480)}),
                                    eng::ScaleTo::create(1.5f, 0.8f), fade);
    }
    thenNext(icon, eng::Sequence::create(flight, eng::Hide::create()),
             [] { eng::NotificationCenter::getInstance()->postNotification("changeResourece"); });
}

// --- speech ----------------------------------------------------------------------------------------

void EventLayer::doSay() {
    // A portrait stays on the box after its row ends, so the next "say" row clears it before
    // showing its own speaker.
    textBox->removeChildByTag(kPortraitTag);
    textBox->setVisible(true);
    sentences = BoPoint::split(column(5), "|");
    showSpeaker(column(4));
    sentenceIndex = 0;
    sayNew();
}

// "aside" gets no plate, 1 shows the player's name on the first plate, and 2 to 7 show a name from
// RB() on the second, with 2 reading entry 11 and 7 entry 16. From 8 on, a portrait takes the
// place of a plate, and its file name uses the code as written. Other values show the second plate
// empty.
void EventLayer::showSpeaker(const std::string& code) {
    namePlate1->setVisible(false);
    namePlate2->setVisible(false);
    // The narrow area belongs to a portrait line only; every other line gets the whole box back.
    useTextArea(false);
    if (code == "aside") return;
    int speaker = BoPoint::toInt(code);
    if (speaker == 1) {
        namePlate1->setVisible(true);
        nameLabel1->setString(player->boPlayermodel.name);
    } else if (speaker >= 2 && speaker <= 7) {
        namePlate2->setVisible(true);
        nameLabel2->setString(BoPoint::RB(9 + speaker));
    } else if (speaker >= 8) {
        if (eng::Sprite* portrait = eng::Sprite::create("npc_" + code + ".png")) {
            portrait->setPosition(168, 148);
            textBox->addChild(portrait, 0, kPortraitTag);
        }
        useTextArea(true);
    } else {
        namePlate2->setVisible(true);
        nameLabel2->setString("");
    }
}

void EventLayer::useTextArea(bool narrow) {
    const eng::Size& box = narrow ? kNarrowTextBox : kWideTextBox;
    textLabel->setDimensions(box.width, box.height);
    textLabel->setPosition(narrow ? eng::Vec2(273, 117) : eng::Vec2(128, 120));
}

void EventLayer::sayNew() {
    lastSaid = BoPoint::m_replace(sentences[sentenceIndex], player->boPlayermodel.name, "$myname");
    textLabel->setString(lastSaid);
}

void EventLayer::onClickTextField(eng::Ref* sender) {
    // The box can stay visible while later rows run. Without this test, a tap during a move or
    // fade would call nextEvent() a second time and skip ahead.
    if (command() == "say") nextSentence();
}

void EventLayer::nextSentence() {
    textLabel->setString("");
    // With two sentences, the first tap moves the index to 1 and shows the second. The next tap
    // reaches 2, resets the index and leaves the row.
    if (++sentenceIndex < static_cast<int>(sentences.size())) return sayNew();
    sentenceIndex = 0;
    nextEvent();
}

// --- rolling text ----------------------------------------------------------------------------------

void EventLayer::doWord() {
    textBox->setVisible(false);
    eng::Sprite* shade = orBlank(eng::Sprite::create("white.png"));
    shade->setTextureRect({0, 0, winSize.width, winSize.height});
    shade->setOpacity(128);
    shade->setColor(eng::Color3B::BLACK);
    // The shade covers the whole window and is itself the button, so a tap anywhere on it skips
    // the text.
    auto* screen = eng::MenuItemSprite::create(shade, nullptr, [this](eng::Ref* s) { wordsClick(s); });
    screen->setPosition(winSize.width / 2, winSize.height / 2);
    eng::Menu* menu = eng::Menu::create(screen);
    menu->setPosition(0, 0);
    addChild(menu, 3, kWordScreenTag);
    for (const std::string& paragraph : BoPoint::split(column(4), "|")) addRollingLines(paragraph, screen);
    revealedLines = rollTick = finishedLines = 0;
    rollClock = 0;
    // Frames are longer than a tick: each frame runs the ticks its time holds.
    schedule(
        [this](float dt) {
            // Time left over is carried on: a frame of 0.0167 seconds runs one tick and leaves
            // 0.0067, and an equal frame after it runs two. The test on rollLines stops the loop
            // when a tick has ended the text, as endWords() empties the list.
            for (rollClock += dt; rollClock >= kRollInterval && !rollLines.empty(); rollClock -= kRollInterval)
                wordsRoll(kRollInterval);
        },
        kRollInterval, kRollKey);
}

void EventLayer::addRollingLines(const std::string& paragraph, eng::Node* screen) {
    TextList pieces = eng::Utf8::characters(BoPoint::m_replace(paragraph, player->boPlayermodel.name, "$myname"));
    float height = 42 * winSize.height / 960;
    size_t start = 0;
    do {
        size_t end = std::min(start + kCharactersPerLine, pieces.size());
        std::string text;
        for (size_t n = start; n < end; ++n) text += pieces[n];
        bool last = end == pieces.size();
        eng::Label* line = makeLabel(text, 36, {last ? 540.0f : 576.0f, height});
        line->setAnchorPoint({0, 0.5f});
        line->setPosition(50 * winSize.height / 960, height);
        line->setVisible(false);
        screen->addChild(line, 3);
        rollLines.emplace_back(line);
        start = end;
    } while (start < pieces.size());
}

void EventLayer::wordsRoll(float dt) {
    // rollTick is 0 on the first tick and on every 30th after it, which is when the next line
    // joins the rising ones.
    if (rollTick == 0 && revealedLines < static_cast<int>(rollLines.size())) {
        eng::Label* line = rollLines[revealedLines++].get();
        line->setVisible(true);
        risingLines.emplace_back(line);
    }
    for (auto& line : risingLines) line->setPositionY(line->getPositionY() + kRisePerTick);
    rollTick = (rollTick + 1) % kTicksPerLine;
    float top = design(320, 860).y;
    // Lines that reach the top leave the screen and are counted. The text ends by itself once that
    // count equals the number of lines, including those not yet revealed.
    std::erase_if(risingLines, [&](const eng::RefPtr<eng::Label>& line) {
        if (line->getPositionY() < top) return false;
        line->removeFromParent();
        ++finishedLines;
        return true;
    });
    if (finishedLines == static_cast<int>(rollLines.size())) endWords();
}

void EventLayer::wordsClick(eng::Ref* sender) {
    if (command() == "word") endWords();
}

// Reached from a tap or from the last line. The clock, lists and screen must be gone before
// nextEvent(), because the next row may be another "word" that uses the same key, lists and tag.
void EventLayer::endWords() {
    unschedule(kRollKey);
    for (auto& line : rollLines) line->removeFromParent();
    rollLines.clear();
    risingLines.clear();
    removeChildByTag(kWordScreenTag);
    nextEvent();
}

// --- pictures --------------------------------------------------------------------------------------

void EventLayer::doCgin() {
    std::string name = column(4);
    eng::log("Debug: image:%s", name.c_str());
    flashLayer = eng::LayerColor::create({255, 255, 255, 255});
    auto removeFlash = [this] {
        flashLayer->removeFromParent();
        flashLayer = nullptr;
    };
    if (!cgPicture) {
        cgPicture = eng::Sprite::create("cg_" + name + ".png");
        if (cgPicture) {
            cgPicture->setPosition(winSize.width / 2, winSize.height / 2);
            addChild(cgPicture, 3);
        }
        addChild(flashLayer, 3);
        thenNext(flashLayer, eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeOut::create(0.5f)),
                 removeFlash);
        return;
    }
    flashLayer->setOpacity(0);
    addChild(flashLayer, 3);
    thenNext(
        flashLayer,
        eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeIn::create(0.5f), eng::DelayTime::create(0.5f),
                              eng::CallFunc::create([this, name] { cginCallFo2(cgPicture, name); })),
        removeFlash);
}

void EventLayer::cginCallFo2(eng::Node* sender, const std::string& name) {
    cgPicture->setTexture("cg_" + name + ".png");
}

void EventLayer::doCgout() {
    textBox->setVisible(false);
    if (!cgPicture) return pause();
    thenNext(cgPicture, eng::Sequence::create(eng::DelayTime::create(3.0f), eng::FadeOut::create(0.5f)), [this] {
        cgPicture->removeFromParent();
        cgPicture = nullptr;
    });
}

// --- choices ---------------------------------------------------------------------------------------

bool EventLayer::isOption(int i) const { return options(column(4 + i)).size() == 3; }

void EventLayer::doChoose() {
    // The choices answer what was said last: the box keeps it rather than standing empty, and an
    // event that opens with a choice shows no box at all.
    if (lastSaid.empty())
        textBox->setVisible(false);
    else
        textLabel->setString(lastSaid);
    eng::Sprite* board = orBlank(eng::Sprite::create("bg_tchoosen.png"));
    board->setPosition(design(370, 410));
    addChild(board, 4, kChoiceBoardTag);
    choiceMenu = eng::Menu::create();
    choiceMenu->setPosition(0, 0);
    board->addChild(choiceMenu, 4);
    bool offered = false;
    for (int i = 0; i < kOptionCount; ++i) {
        eng::MenuItemSprite* button = isOption(i)
                                          ? choiceButtonFor(options(column(4 + i))[1])
                                          : eng::MenuItemSprite::create(eng::Sprite::create(), eng::Sprite::create(),
                                                                        [this](eng::Ref* s) { nothing(s); });
        offered = offered || isOption(i);
        button->setPosition(290, 374 - 96 * i);
        choiceMenu->addChild(button, 0, i);
    }
    if (offered) return;
    // Nothing to choose would leave the player stuck: the row passes like an unknown one.
    eng::logWarning("event %d: row %d offers no choice", eventId, cursor);
    removeChildByTag(kChoiceBoardTag);
    choiceMenu = nullptr;
    pause();
}

eng::MenuItemSprite* EventLayer::choiceButtonFor(const std::string& text) {
    auto face = [&](const char* picture) {
        eng::Sprite* sprite = orBlank(eng::Sprite::create(picture));
        eng::Label* label = makeLabel(text, 32, {390, 51});
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(22, 38);
        label->setColor(kChoiceColor);
        sprite->addChild(label);
        return sprite;
    };
    return eng::MenuItemSprite::create(face("butter_dialog.png"), face("butter_dialog2.png"),
                                       [this](eng::Ref* s) { dialogChoose(s); });
}

void EventLayer::dialogChoose(eng::Ref* sender) {
    // Read before the board goes, since the tag comes from the tapped button on it, and before
    // nextEvent(), which replaces the row.
    int jump = BoPoint::toInt(options(column(4 + static_cast<eng::Node*>(sender)->getTag()))[2]);
    removeChildByTag(kChoiceBoardTag);
    choiceMenu = nullptr;
    // This is the option's own jump. nextEvent() still looks at column 2 of the "choose" row, and
    // a value other than 0 there overrides it.
    if (jump != 0) cursor = rowIndex(jump);
    nextEvent();
}

void EventLayer::nothing(eng::Ref* sender) {}

// --- end -------------------------------------------------------------------------------------------

void EventLayer::doFin() { endEvent(); }

void EventLayer::endEvent() {
    if (!getParent()) {
        // Not yet given to its owner (a script that ends at once): end when it is on stage.
        runAction(eng::CallFunc::create([this] { endEvent(); }));
        return;
    }
    // Whatever the owner does in onEventFin, this layer lives to the end of the frame.
    retain();
    autorelease();
    if (auto* owner = dynamic_cast<ELayer*>(getParent()))
        owner->onEventFin(this);
    else
        eng::logWarning("event %d: its owner hosts no story events", eventId);
    // The figures and background are children of this layer and go with it. The pointers are
    // cleared so that nothing reached through them during the rest of the frame is taken for a
    // live figure.
    heroine = nullptr;
    npc = nullptr;
    background = nullptr;
    removeFromParentAndCleanup(true);
}

// --- scripted flows --------------------------------------------------------------------------------

EventLayer* EventLayer::onStage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene ? findEvent(scene) : nullptr;
}

// Gives the node a tap must hit to move the current row on: the text box, the full-screen shade or
// the first real option. It is null for rows that advance by themselves.
eng::Node* EventLayer::tapTarget() const {
    const std::string& word = command();
    if (word == "say") return textBox;
    if (word == "word") {
        eng::Node* menu = getChildByTag(kWordScreenTag);
        // The shade is the sole item in its menu, so the first child is the one to tap.
        return menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
    }
    if (word == "choose")
        for (int k = 1; k <= kOptionCount; ++k)
            if (eng::Node* button = choiceButton(k)) return button;
    return nullptr;
}

// Here k counts from 1 while tags count from 0. The empty filler items give null as well, because
// isOption() rejects their columns.
eng::Node* EventLayer::choiceButton(int k) const {
    if (!choiceMenu || k < 1 || k > kOptionCount || !isOption(k - 1)) return nullptr;
    return choiceMenu->getChildByTag(k - 1);
}
