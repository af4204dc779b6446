#include "core/ProfileBounds.h"

#include <climits>
#include <string>

#include "core/BoPoint.h"
#include "eng/Log.h"

namespace {
// The mission state's times: mission starts at slots 1 to 6, work starts and ends at 2 to 6.
TextList missionTimeKeys() {
    TextList keys;
    for (int slot = 1; slot <= 6; ++slot) keys.push_back("MBegan" + std::to_string(slot));
    for (const char* family : {"DBegan", "DEnd"})
        for (int slot = 2; slot <= 6; ++slot) keys.push_back(family + std::to_string(slot));
    return keys;
}
}  // namespace

void ProfileBounds::apply(BoPlayerModel& p, int now) {
    bound("gold", p.gold, 0, kMostGold);
    bound("energy", p.energy, 0, kMostEnergy);
    bound("maxEnergy", p.maxEnergy, 0, kMostEnergy);
    bound("experience", p.experience, 0, INT_MAX);
    bound("level", p.level, 1, kTopLevel);
    bound("popularity", p.popularity, 0, INT_MAX);
    bound("popularityRank", p.popularityRank, 0, kTopPopularityRank);
    bound("signInDays", p.signInDays, 0, INT_MAX);
    bound("rankNumber", p.rankNumber, 0, INT_MAX);
    for (std::string& hearts : p.npcAffinity) {
        int value = BoPoint::toInt(hearts);
        if (value >= 0) continue;
        bound("npcAffinity", value, 0, INT_MAX);
        hearts = std::to_string(value);
    }
    // A clock set back (or a store from a faster one) must cost no more than a fresh day would.
    notAhead("energyTimerStart", p.energyTimerStart, now);
    notAhead("lastShareTime", p.lastShareTime, now);
    notAhead("lastSignInTime", p.lastSignInTime, now);
    for (const std::string& key : missionTimeKeys())
        if (p.missionState.contains(key)) notAhead(key, p.missionState, now);
}

void ProfileBounds::bound(const char* field, int& value, int least, int most) {
    if (value >= least && value <= most) return;
    const int bounded = value < least ? least : most;
    eng::logWarning("profile: %s %d is outside %d to %d; loaded as %d", field, value, least, most, bounded);
    value = bounded;
}

void ProfileBounds::notAhead(const char* field, int& time, int now) {
    if (time <= now) return;
    eng::logWarning("profile: %s %d lies ahead of the clock (%d); loaded as now", field, time, now);
    time = now;
}

void ProfileBounds::notAhead(const std::string& key, TextMap& missionState, int now) {
    int time = BoPoint::toInt(missionState[key]);
    if (time <= now) return;
    notAhead(key.c_str(), time, now);
    missionState[key] = std::to_string(time);
}
