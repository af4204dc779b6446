#include "core/Scenes.h"

#include <gtest/gtest.h>

#include <ostream>

#include "../SceneFixture.h"
#include "app/AppDelegate.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "dressup/ChestLayer.h"
#include "dressup/MakeUpLayer.h"
#include "eng/Layer.h"
#include "eng/Scene.h"
#include "home/MainLayer.h"
#include "minigames/GameAdventure.h"
#include "minigames/Gamecard.h"
#include "minigames/Gameturntable.h"
#include "minigames/PuzzleLayer.h"
#include "opening/beganSecne.h"
#include "opening/call_nameLayer.h"
#include "story/FriendLayer.h"
#include "story/GoOutLaye.h"

namespace {

// One row of the table: a label for the test name, the function that opens the scene, and the
// check its first layer must pass.
struct Destination {
    const char* name;
    eng::Scene* (*open)();
    bool (*holds)(eng::Node* layer);
};

// GoogleTest finds this overload through the argument's namespace and prints the label for a
// parameter in place of its raw bytes.
void PrintTo(const Destination& destination, std::ostream* out) { *out << destination.name; }

// Each instantiation is an ordinary function of one signature, so checks for unrelated layer
// classes fit the same table column. The dynamic_cast also accepts classes derived from Layer.
template <class Layer>
bool holds(eng::Node* layer) {
    return dynamic_cast<Layer*>(layer) != nullptr;
}

// The real content pack, a fresh save folder and a new-game profile whose opening is over.
class PackFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        startNewGame();
    }
};

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added here.
class ScenesTest : public PackFixture, public ::testing::WithParamInterface<Destination> {};
using StoryEventIdTest = PackFixture;

TEST_P(ScenesTest, OpensTheSceneItNames) {
    const Destination& destination = GetParam();
    eng::Scene* scene = destination.open();
    ASSERT_NE(scene, nullptr);
    // A fatal check, because front() on an empty child list is undefined.
    ASSERT_FALSE(scene->getChildren().empty());
    EXPECT_TRUE(destination.holds(scene->getChildren().front()));
}

INSTANTIATE_TEST_SUITE_P(Navigator, ScenesTest,
                         ::testing::Values(Destination{"title", &Scenes::title, &holds<beganSecne>},
                                           Destination{"naming", &Scenes::naming, &holds<call_nameLayer>},
                                           Destination{"hub", &Scenes::hub, &holds<MainLayer>},
                                           Destination{"wardrobe", &Scenes::wardrobe, &holds<ChestLayer>},
                                           Destination{"makeUp", &Scenes::makeUp, &holds<MakeUpLayer>},
                                           Destination{"friends", &Scenes::friends, &holds<FriendLayer>},
                                           Destination{"goingOut", &Scenes::goingOut, &holds<GoOutLaye>},
                                           Destination{"turntable", &Scenes::turntable, &holds<Gameturntable>},
                                           Destination{"cardGame", &Scenes::cardGame, &holds<Gamecard>},
                                           Destination{"puzzle", &Scenes::puzzle, &holds<PuzzleLayer>},
                                           Destination{"adventure", &Scenes::adventure, &holds<GameAdventure>}),
                         [](const ::testing::TestParamInfo<Destination>& info) { return std::string(info.param.name); });

// The shared state plays story events with no set-up of the caller's own.
TEST_F(StoryEventIdTest, NamesTheEventThatTheSharedStateAdded) {
    eng::Layer* host = eng::Layer::create();
    // The event is added as a child of the host, and the id read back from that child must equal
    // the 1 passed here.
    GameManager::shareGameManager()->addEvent(host, 1, 10);
    ASSERT_EQ(host->getChildren().size(), 1u);
    EXPECT_EQ(Scenes::storyEventId(static_cast<eng::Layer*>(host->getChildren().front())), 1);
}

// Core has no story-event player of its own until the game launches.
TEST_F(StoryEventIdTest, ALaunchGivesTheSharedStateItsEventPlayer) {
    GameManager::setEventMaker(nullptr);
    eng::Layer* host = eng::Layer::create();
    GameManager::shareGameManager()->addEvent(host, 1, 10);
    EXPECT_TRUE(host->getChildren().empty());
    EXPECT_EQ(logCount("no story-event player for event 1"), 1);

    AppDelegate app([] { return eng::Scene::create(); });
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    GameManager::shareGameManager()->addEvent(host, 1, 10);
    ASSERT_EQ(host->getChildren().size(), 1u);
    EXPECT_EQ(Scenes::storyEventId(static_cast<eng::Layer*>(host->getChildren().front())), 1);
}

// A plain layer and a null pointer both give an empty optional, so callers can ask about whatever
// layer they have.
TEST_F(StoryEventIdTest, NamesNoEventOfAnyOtherLayer) {
    EXPECT_EQ(Scenes::storyEventId(eng::Layer::create()), std::nullopt);
    EXPECT_EQ(Scenes::storyEventId(nullptr), std::nullopt);
}

}  // namespace
