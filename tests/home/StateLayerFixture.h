#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/BoPoint.h"
#include "core/DesktopHost.h"
#include "eng/Label.h"
#include "eng/MenuItemSprite.h"
#include "eng/RecordingAudio.h"
#include "eng/Value.h"
#include "home/StateLayer.h"

// The hub with a task table, a phone-task table and a mission of the tests' own, and no daily gift
// in the way.
class StateLayerFixture : public HubFixture {
protected:
    static constexpr const char* kMission = "900";
    static constexpr int kMissionMinutes = 2;

    void SetUp() override {
        HubFixture::SetUp();
        DesktopHost::getInstance().setAnswer("c2d_canEveryDay", false);
        BoStoreModel& tables = player->boStoremodel;
        savedTables_ = tables;
        tables.taskList.clear();
        tables.missions.clear();
        tables.missions[kMission] = eng::ValueMap{{"word", "拍摄杂志封面"},
                                                  {"time", kMissionMinutes},
                                                  {"popular", 5},
                                                  {"star2", 3},
                                                  {"star3", 6},
                                                  {"exp1", 10},
                                                  {"exp2", 20},
                                                  {"exp3", 30},
                                                  {"gold1", 100},
                                                  {"gold2", 200},
                                                  {"gold3", 300}};
        // Conditions no test has seen, so the hub never rings while a list is built.
        for (const auto& [phone, place] : {std::pair{"230", "3"}, {"330", "3"}, {"530", "5"}, {"630", "6"}})
            tables.phoneTaskTable.push_back(eng::ValueMap{
                {"phone", phone}, {"place", place}, {"word", std::string("电话任务") + phone}, {"condition", "9999"}});
    }

    void TearDown() override {
        player->boStoremodel = savedTables_;
        HubFixture::TearDown();
    }

    void addTask(int id, int gold, int only, const std::string& name = "") {
        player->boStoremodel.taskList.push_back(
            eng::ValueMap{{"ID", id},
                          {"Name", name.empty() ? "任务" + std::to_string(id) : name},
                          {"Detail", "说明" + std::to_string(id)},
                          {"Gold", gold},
                          {"only", only}});
    }

    // The mission of the tests runs at the place of phone rows with place `slot` + 1.
    void startMission(int slot, int secondsAgo, int score) {
        TextMap& state = player->boPlayermodel.missionState;
        state["MBegan" + std::to_string(slot)] = std::to_string(BoPoint::getNowTime() - secondsAgo);
        state["Mid" + std::to_string(slot)] = kMission;
        state["Mmpao" + std::to_string(slot)] = std::to_string(score);
        state["Mmpower" + std::to_string(slot)] = "4";
    }

    const eng::ValueVector& contentTasks() const { return savedTables_.taskList; }

    StateLayer* stateLayer() const { return hub->getStateLayer(); }

    // Enters the hub and opens the list with its button.
    StateLayer* openList() {
        enterHub();
        EXPECT_TRUE(harness->tapPicture("button_memo.png"));
        harness->advance(1.1);  // the hub's menu slides out, then the list slides in
        return stateLayer();
    }

    // The row item that carries a label with this text.
    eng::MenuItemSprite* rowWithText(const std::string& text) const {
        const auto labels = harness->findText(text);
        if (labels.empty()) return nullptr;
        return dynamic_cast<eng::MenuItemSprite*>(labels.front()->getParent());
    }

    std::string countdownOf(eng::Node* row) const {
        auto* label = row ? dynamic_cast<eng::Label*>(row->getChildByTag(StateLayer::kCountdownTag)) : nullptr;
        return label ? label->getString() : "";
    }

    std::string stateOf(eng::Node* row, int tag) const {
        eng::Node* picture = row ? row->getChildByTag(tag) : nullptr;
        return picture ? picture->getPictureName() : "";
    }

    void screenshot(const std::string& name) const { saveScreenshot("tasks-" + name); }

private:
    BoStoreModel savedTables_;
};
