#pragma once
#include <string>

#include "WardrobeFixture.h"
#include "core/BoPoint.h"
#include "dressup/MakeUpLayer.h"
#include "dressup/playerModelFace.h"

// The makeup scene (or the face model alone) on the harness, over the wardrobe's fresh game.
class MakeUpFixture : public WardrobeFixture {
protected:
    MakeUpLayer* enterMakeUp() {
        eng::Scene* scene = MakeUpLayer::createScene();
        makeUp = dynamic_cast<MakeUpLayer*>(scene->getChildren().front());
        harness->runScene(scene);
        harness->advance(0.6);
        return makeUp;
    }

    finalyScrollviewLayer* openMakeUpCategory(const std::string& caption) {
        EXPECT_TRUE(harness->tapPicture(caption)) << caption;
        harness->advance(0.4);
        return makeUp->getItemList();
    }

    // A row's value in a score column of the category's table.
    int score(TargetClassify category, int number, const char* column) const {
        for (const TableRow& row : player->boStoremodel.clothingTables[category - 1])
            if (BoPoint::toInt(BoPoint::getFromMap(row, "number")) == number)
                return BoPoint::toInt(BoPoint::getFromMap(row, column));
        return 0;
    }

    void makeUpScreenshot(const std::string& name) const { saveScreenshot("makeup-" + name); }

    MakeUpLayer* makeUp = nullptr;
};
