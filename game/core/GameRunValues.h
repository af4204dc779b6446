#pragma once
#include <string>
#include <vector>

// The transient values scenes hand to one another during one run, at their start-of-run values;
// nothing here is saved.
struct GameRunValues {
    std::vector<std::vector<std::string>> eventRows;
    bool titleTapped = false;
    bool openDressMenu = false;
    bool taskDoneBadge = false;
    bool sharePromptPending = true;
    bool cameFromSubScene = false;
    bool newClothesBadge = false;
    // A gift of makeup: the NEW goes on the makeup button, and the makeup scene clears it.
    bool newMakeupBadge = false;
    int hubVisitCount = 0;
    int adCounter = 0;
    bool levelUpPending = false;
    // A popularity-rank notice is up: no resource display opens a second one.
    bool rankNoticeOpen = false;
    int currentPlace = 0;
    // The place a phone task's 前往 sends her to: the map marks it (0: none).
    int phoneTaskPlace = 0;
    bool phoneNoticeShown = false;
    std::string outingKind;
    std::vector<std::string> guideSteps;
};
