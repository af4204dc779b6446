#pragma once
#include <vector>

#include "core/TextTypes.h"
#include "eng/Value.h"

// The tables loaded when the profile object is built; never saved.
struct BoStoreModel {
    // One per clothing category, indexed by TargetClassify − 1 (under … hair).
    std::vector<Table> clothingTables = std::vector<Table>(22);
    Table noTaskTalkTable;
    Table feihuaTable;
    eng::ValueVector phoneTaskTable;  // rows as string-keyed maps of texts
    eng::ValueMap missions;
    eng::ValueMap searchMissions;
    eng::ValueMap missionBubbles;
    eng::ValueVector taskList;
    eng::ValueVector bubblePositions;
};
