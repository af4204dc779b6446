#include "ui/SceneKit.h"

#include <gtest/gtest.h>

#include "eng/AutoreleasePool.h"
#include "eng/Layer.h"
#include "eng/Scene.h"

namespace {

// Counts its instances, so that a node whose init failed is seen to be gone.
class Counted : public eng::Layer {
public:
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool initWith(bool ok, int value) {
        this->value = value;
        return ok && eng::Layer::init();
    }
    static inline int alive = 0;
    int value = 0;
};

TEST(SceneKit, CreateHandsBackTheReadiedNodeOrNothing) {
    Counted* made = SceneKit::create(new Counted(), &Counted::initWith, true, 7);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->value, 7);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(SceneKit::create(new Counted(), &Counted::initWith, false, 8), nullptr);
    EXPECT_EQ(Counted::alive, 1) << "a node whose init failed is deleted";
    eng::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(Counted::alive, 0) << "the one made is autoreleased";
}

TEST(SceneKit, ASceneHoldsItsLayerOrNothing) {
    eng::Layer* layer = eng::Layer::create();
    eng::Scene* scene = SceneKit::sceneWith(layer);
    ASSERT_EQ(scene->getChildren().size(), 1u);
    EXPECT_EQ(scene->getChildren().front(), layer);
    EXPECT_TRUE(SceneKit::sceneWith(nullptr)->getChildren().empty());
    eng::AutoreleasePool::getInstance().drain();
}

}  // namespace
