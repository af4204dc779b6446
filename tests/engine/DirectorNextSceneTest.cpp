/*
 * Follows what getNextScene returns while one scene gives way to another. A node on the leaving
 * scene stores the answer from its onExit in a variable of the test, which is read after the
 * switch or the reset.
 */
#include "EngineFixture.h"
#include "eng/RefPtr.h"

using namespace eng;

namespace {
// Notes which scene is on its way when it leaves the stage.
class Leaver : public Node {
public:
    static Leaver* create(Scene** seen) {
        auto* n = new Leaver();
        n->init();
        n->seen_ = seen;
        n->autorelease();
        return n;
    }
    void onExit() override {
        *seen_ = Director::getInstance()->getNextScene();
        Node::onExit();
    }

private:
    Scene** seen_ = nullptr;
};
}  // namespace

using DirectorNextSceneTest = EngineFixture;

TEST_F(DirectorNextSceneTest, TheLeavingSceneSeesWhatReplacesItUntilItHasEntered) {
    Scene* seen = nullptr;
    layer->addChild(Leaver::create(&seen));
    // The reference keeps the scene alive until the timer asks for it inside the frame.
    RefPtr<Scene> next(Scene::create());
    Node* trigger = Node::create();
    layer->addChild(trigger);
    trigger->scheduleOnce([&](float) { director->replaceScene(next.get()); }, 0, "ask");
    EXPECT_EQ(director->getNextScene(), nullptr);
    frames(1);
    EXPECT_EQ(seen, next.get());
    EXPECT_EQ(director->getRunningScene(), next.get());
    EXPECT_EQ(director->getNextScene(), nullptr);
}

TEST_F(DirectorNextSceneTest, NothingFollowsAReset) {
    Scene* seen = nullptr;
    layer->addChild(Leaver::create(&seen));
    director->replaceScene(Scene::create());  // outside a frame: at once
    ASSERT_NE(seen, nullptr);
    ASSERT_EQ(seen, director->getRunningScene());
    // The variable holds a scene by now, so finding null after the reset proves that this second
    // node's onExit ran and saw no successor.
    director->getRunningScene()->addChild(Leaver::create(&seen));
    director->reset();
    EXPECT_EQ(seen, nullptr);
}
