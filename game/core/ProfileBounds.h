#pragma once
#include <string>

#include "core/BoPlayerModel.h"

// What a loaded profile may hold. A store edited by hand, written by a faster clock or damaged in
// a way its check cannot see must not show −5 energy or block the daily gift for a year.
class ProfileBounds {
public:
    static constexpr int kMostGold = 99999999;
    static constexpr int kMostEnergy = 9999;
    static constexpr int kTopLevel = 60;
    static constexpr int kTopPopularityRank = 9;

    // Times after now become now, numbers outside their range its nearest end; each change logged.
    static void apply(BoPlayerModel& profile, int now);

private:
    static void bound(const char* field, int& value, int least, int most);
    static void notAhead(const char* field, int& time, int now);
    static void notAhead(const std::string& key, TextMap& missionState, int now);
};
