#pragma once
#include <string>

#include "core/TargetClassify.h"
#include "core/TextTypes.h"

// The heroine's persistent state: everything the profile string holds (and styleSexy, which it
// does not). The comments give each field's token in the profile string.
struct BoPlayerModel {
    TextMap outfit;                                                             // 1: slot key → item number
    std::string name, bloodType, starSign;                                      // 2, 3, 4
    int level = 0, experience = 0;                                              // 5, 6
    int birthMonth = 0, birthDay = 0;                                           // 7, 8
    int gold = 0, styleTotal = 0, popularity = 0;                               // 9, 10, 11
    int styleNoble = 0, styleSexy = 0, styleArt = 0;                            // 12, -, 13
    int styleSports = 0, styleFashion = 0, styleLeisure = 0;                    // 14, 15, 16
    int energy = 0, maxEnergy = 0;                                              // 17, 18
    int spareInt1 = 0, lastShareTime = 0, spareInt2 = 0, shareRewardsLeft = 0;  // 19 … 22
    TextList doneTasks, taskFlags, npcAffinity;                                 // 23, 24, 25
    TextList ownedUnder, ownedCoat, ownedJacket, ownedTrouser, ownedSock, ownedShoe, ownedNeck, ownedHand, ownedBag,
        ownedEar, ownedGlass, ownedHead, ownedScarf, ownedShadow, ownedBrow, ownedColored, ownedEye, ownedFace,
        ownedLip, ownedBody, ownedHair, ownedSuit;               // 26 … 47
    int spareFlag1 = 0, noInterstitialAds = 0;                   // 48, 49
    TextMap packFlags;                                           // 50
    TextList friendStates;                                       // 51
    int energyTimerStart = 0, rankNumber = 0, tutorialDone = 0;  // 52, 53, 54
    TextList spareFlags, seenEvents;                             // 55, 56
    int signInDays = 0, lastSignInTime = 0, popularityRank = 0;  // 57, 58, 59
    TextMap firstTimeFlags, missionState;                        // 60, 61
    TextList phoneTasksInUse;                                    // 62
    int deanUnlocked = 0, spareFlag2 = 0;                        // 63, 64
    TextList drawnMissions1, drawnMissions2, drawnMissions3, drawnMissions4, drawnMissions5,
        drawnMissions6;  // 65 … 70

    // The owned-item list of a clothing or makeup category; null for a category nothing is bought in.
    TextList* ownedList(int category) {
        switch (category) {
            case kClassUnder: return &ownedUnder;
            case kClassJacket: return &ownedJacket;
            case kClassTrouser: return &ownedTrouser;
            case kClassSuit: return &ownedSuit;
            case kClassSock: return &ownedSock;
            case kClassShoe: return &ownedShoe;
            case kClassNeck: return &ownedNeck;
            case kClassHand: return &ownedHand;
            case kClassBag: return &ownedBag;
            case kClassEar: return &ownedEar;
            case kClassHead: return &ownedHead;
            case kClassShadow: return &ownedShadow;
            case kClassBrow: return &ownedBrow;
            case kClassColored: return &ownedColored;
            case kClassEye: return &ownedEye;
            case kClassFace: return &ownedFace;
            case kClassLip: return &ownedLip;
            case kClassBody: return &ownedBody;
            case kClassHair: return &ownedHair;
            default: return nullptr;
        }
    }
    const TextList* ownedList(int category) const { return const_cast<BoPlayerModel*>(this)->ownedList(category); }

    // Texts for a new player. The name, blood type and star sign fields do not start with them;
    // they stay empty until code assigns these.
    static constexpr const char* kNewName = "小美";
    static constexpr const char* kNewBloodType = "A";
    static constexpr const char* kNewStarSign = "魔羯座";
};
