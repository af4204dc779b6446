#include "core/ProfileSchema.h"

namespace {
using M = BoPlayerModel;

// The token is the field's position in the saved text. Renumbering or reordering rows would make
// existing saves load into the wrong fields, so a new saved field goes after token 70 with the
// next number. A token of -1 keeps a field out of the save while find still knows it; styleSexy is
// such a field, and loading relies on the recount for scores the save lacks.
std::vector<ProfileField> buildFields() {
    return {
        {"outfit", 1, &M::outfit},
        {"name", 2, &M::name},
        {"bloodType", 3, &M::bloodType},
        {"starSign", 4, &M::starSign},
        {"level", 5, &M::level},
        {"experience", 6, &M::experience},
        {"birthMonth", 7, &M::birthMonth},
        {"birthDay", 8, &M::birthDay},
        {"gold", 9, &M::gold},
        {"styleTotal", 10, &M::styleTotal},
        {"popularity", 11, &M::popularity},
        {"styleNoble", 12, &M::styleNoble},
        {"styleArt", 13, &M::styleArt},
        {"styleSports", 14, &M::styleSports},
        {"styleFashion", 15, &M::styleFashion},
        {"styleLeisure", 16, &M::styleLeisure},
        {"energy", 17, &M::energy},
        {"maxEnergy", 18, &M::maxEnergy},
        {"spareInt1", 19, &M::spareInt1},
        {"lastShareTime", 20, &M::lastShareTime},
        {"spareInt2", 21, &M::spareInt2},
        {"shareRewardsLeft", 22, &M::shareRewardsLeft},
        {"doneTasks", 23, &M::doneTasks},
        {"taskFlags", 24, &M::taskFlags},
        {"npcAffinity", 25, &M::npcAffinity},
        {"ownedUnder", 26, &M::ownedUnder},
        {"ownedCoat", 27, &M::ownedCoat},
        {"ownedJacket", 28, &M::ownedJacket},
        {"ownedTrouser", 29, &M::ownedTrouser},
        {"ownedSock", 30, &M::ownedSock},
        {"ownedShoe", 31, &M::ownedShoe},
        {"ownedNeck", 32, &M::ownedNeck},
        {"ownedHand", 33, &M::ownedHand},
        {"ownedBag", 34, &M::ownedBag},
        {"ownedEar", 35, &M::ownedEar},
        {"ownedGlass", 36, &M::ownedGlass},
        {"ownedHead", 37, &M::ownedHead},
        {"ownedScarf", 38, &M::ownedScarf},
        {"ownedShadow", 39, &M::ownedShadow},
        {"ownedBrow", 40, &M::ownedBrow},
        {"ownedColored", 41, &M::ownedColored},
        {"ownedEye", 42, &M::ownedEye},
        {"ownedFace", 43, &M::ownedFace},
        {"ownedLip", 44, &M::ownedLip},
        {"ownedBody", 45, &M::ownedBody},
        {"ownedHair", 46, &M::ownedHair},
        {"ownedSuit", 47, &M::ownedSuit},
        {"spareFlag1", 48, &M::spareFlag1},
        {"noInterstitialAds", 49, &M::noInterstitialAds},
        {"packFlags", 50, &M::packFlags},
        {"friendStates", 51, &M::friendStates},
        {"energyTimerStart", 52, &M::energyTimerStart},
        {"rankNumber", 53, &M::rankNumber},
        {"tutorialDone", 54, &M::tutorialDone},
        {"spareFlags", 55, &M::spareFlags},
        {"seenEvents", 56, &M::seenEvents},
        {"signInDays", 57, &M::signInDays},
        {"lastSignInTime", 58, &M::lastSignInTime},
        {"popularityRank", 59, &M::popularityRank},
        {"firstTimeFlags", 60, &M::firstTimeFlags},
        {"missionState", 61, &M::missionState},
        {"phoneTasksInUse", 62, &M::phoneTasksInUse},
        {"deanUnlocked", 63, &M::deanUnlocked},
        {"spareFlag2", 64, &M::spareFlag2},
        {"drawnMissions1", 65, &M::drawnMissions1},
        {"drawnMissions2", 66, &M::drawnMissions2},
        {"drawnMissions3", 67, &M::drawnMissions3},
        {"drawnMissions4", 68, &M::drawnMissions4},
        {"drawnMissions5", 69, &M::drawnMissions5},
        {"drawnMissions6", 70, &M::drawnMissions6},
        {"styleSexy", -1, &M::styleSexy},
    };
}
}  // namespace

const std::vector<ProfileField>& ProfileSchema::fields() {
    // Built on the first call and not changed afterwards, so the pointers find returns stay valid
    // for the whole run.
    static const std::vector<ProfileField> all = buildFields();
    return all;
}

// Compares the exact name, case included, one row after another; an unknown name gives null, which
// callers must check.
const ProfileField* ProfileSchema::find(const std::string& name) {
    for (const auto& field : fields())
        if (name == field.name) return &field;
    return nullptr;
}

bool ProfileSchema::isMap(const ProfileField& field) {
    return std::holds_alternative<TextMap BoPlayerModel::*>(field.member);
}

// Gives a field's value as plain text, which is not the save format: there is no leading "200" and
// separators are not removed. Passing a list's text to Player::loadVector would lose its first
// element.
std::string ProfileSchema::valueText(const BoPlayerModel& model, const ProfileField& field) {
    struct Visitor {
        const BoPlayerModel& model;
        std::string operator()(int BoPlayerModel::*m) const { return std::to_string(model.*m); }
        std::string operator()(std::string BoPlayerModel::*m) const { return model.*m; }
        std::string operator()(TextList BoPlayerModel::*m) const {
            const TextList& list = model.*m;
            std::string text;
            // The comma goes before each element but the first, so {"1", "6"} gives "1,6" and an
            // empty list gives an empty text.
            for (size_t n = 0; n < list.size(); ++n) text += (n ? "," : "") + list[n];
            return text;
        }
        // Maps have no single text here; isMap lets a caller tell this from an empty list or text.
        std::string operator()(TextMap BoPlayerModel::*) const { return {}; }
    };
    return std::visit(Visitor{model}, field.member);
}

std::string ProfileSchema::changes(const BoPlayerModel& before, const BoPlayerModel& after) {
    constexpr size_t kShortValue = 24;
    std::string text;
    for (const ProfileField& field : fields()) {
        if (field.token < 0) continue;
        const bool same = std::visit([&](auto member) { return before.*member == after.*member; }, field.member);
        if (same) continue;
        text += (text.empty() ? "" : ", ") + std::string(field.name);
        const std::string value = valueText(after, field);
        if (!isMap(field) && value.size() <= kShortValue) text += "=" + value;
    }
    return text;
}
