#include "core/GameManager.h"

#include <optional>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/Tandrel_android.h"
#include "eng/Log.h"
#include "eng/Node.h"

namespace {

std::string twoDigits(int part) {
    if (part < 0) part = 0;
    return (part < 10 ? "0" : "") + std::to_string(part);
}

std::string slotKey(const char* family, int slot) { return family + std::to_string(slot); }

}  // namespace

GameManager* GameManager::shareGameManager() {
    // The first call loads all tables and preloads all audio. The constructors it runs must not
    // call shareGameManager themselves, as the static is not yet initialized then.
    static GameManager* instance = new GameManager();
    return instance;
}

GameManager::GameManager() : player(new Player()), audio(new GameAudio()), host(new Tandrel_android()) {}

GameManager::EventMaker GameManager::eventMaker = nullptr;

void GameManager::setEventMaker(EventMaker maker) { eventMaker = maker; }

void GameManager::addEvent(eng::Node* layer, int eventId, int z) {
    if (!eventMaker) {
        eng::log("GameManager: no story-event player for event %d", eventId);
        return;
    }
    // A maker may return null for an event it cannot play; then nothing is added and layer gets no
    // end report from this call.
    if (eng::Node* event = eventMaker(eventId)) layer->addChild(event, z);
}

std::string GameManager::compireSecond(int seconds) {
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

bool GameManager::checkEndTime(int phone) {
    const std::string phoneText = std::to_string(phone);
    const TextMap& missionState = player->boPlayermodel.missionState;
    std::optional<int> slot;
    for (const eng::Value& entry : player->boStoremodel.phoneTaskTable) {
        const eng::ValueMap& row = entry.asValueMap();
        if (BoPoint::getFromMapV(row, "phone") != phoneText) continue;
        int candidate = Saturating::subtract(BoPoint::toInt(BoPoint::getFromMapV(row, "place")), 1);
        if (BoPoint::toInt(BoPoint::getFromMap(missionState, slotKey("MBegan", candidate))) != 0) {
            slot = candidate;
            break;
        }
    }
    if (!slot) return false;
    int began = BoPoint::toInt(BoPoint::getFromMap(missionState, slotKey("MBegan", *slot)));
    std::string missionId = BoPoint::getFromMap(missionState, slotKey("Mid", *slot));
    const eng::ValueMap& missions = player->boStoremodel.missions;
    auto mission = missions.find(missionId);
    if (mission == missions.end()) {
        // Without a definition the mission has no time left: its phone task can end.
        eng::logWarning("checkEndTime: no mission %s", missionId.c_str());
        return true;
    }
    int minutes = BoPoint::toInt(BoPoint::getFromMapV(mission->second.asValueMap(), "time"));
    return static_cast<int64_t>(began) + minutes * 60LL - BoPoint::getNowTime() <= 0;
}

void GameManager::deteletUsePhoneTask(int place) {
    eng::log("_whichplace = %d", place);
    TextList kept;
    for (const std::string& phone : player->boPlayermodel.phoneTasksInUse) {
        for (const eng::Value& entry : player->boStoremodel.phoneTaskTable) {
            const eng::ValueMap& row = entry.asValueMap();
            std::string rowPhone = BoPoint::getFromMapV(row, "phone");
            int rowPlace = BoPoint::toInt(BoPoint::getFromMapV(row, "place"));
            eng::log("phone is %d,place is%d", BoPoint::toInt(rowPhone), rowPlace);
            // A phone stays if at least one of its rows lies at another place, so one listed at
            // both place + 1 and elsewhere is kept. The containment test keeps several matching
            // rows from adding it twice.
            if (rowPhone == phone && rowPlace != place + 1 && !BoPoint::containWithVector(phone, kept))
                kept.push_back(phone);
        }
    }
    player->boPlayermodel.phoneTasksInUse = kept;
    player->saveProfile();
}
