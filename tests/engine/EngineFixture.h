/*
 * Gives engine tests a running scene on a freshly reset director and steps it frame by frame. The
 * director is shared by the whole process, so it is reset both before and after a test.
 */
#pragma once
#include <gtest/gtest.h>

#include "eng/AutoreleasePool.h"
#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Scene.h"

// A running scene with a layer on it, no device, frames of 1/60 s.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        director->reset();
        director->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::SHOW_ALL);
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        director->replaceScene(scene);
    }
    void TearDown() override {
        // Drains after the reset, so objects still waiting in the pool do not live on into the
        // next test.
        director->reset();
        eng::AutoreleasePool::getInstance().drain();
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director->mainLoop(dt);
    }

    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
};
