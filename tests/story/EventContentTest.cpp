#include "EventFixture.h"
#include "app/flow/FlowStorySteps.h"
#include "core/BoPoint.h"
#include "eng/Label.h"
#include "eng/MenuItemSprite.h"
#include "eng/SpriteFrameCache.h"

// Events over the real content pack: its pictures, its friends' names and its scripts.
class EventContentTest : public EventFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {(dataFolder()).string(), PELLOWIN_BUILD_DATA}; }
    void putData() const override {
        // The title loads the common atlas for the whole run; the reward icons are in it.
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
    }
    void SetUp() override {
        EventFixture::SetUp();
        // The heroine as a new game dresses her, from the pack's clothing tables.
        player->newGameFile();
        player->boPlayermodel.name = "小美";
        player->loadAllCSV();
    }
    void TearDown() override {
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EventFixture::TearDown();
    }

    void shoot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(PELLOWIN_BUILD_DATA).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness->saveScreenshot((dir / ("story-" + name + ".png")).string()));
    }

    // Records the first offending log line as a failure of its own, so the report names the
    // picture.
    bool noPictureMissing() const {
        for (const std::string& line : harness->logLines())
            if (line.find("missing picture:") != std::string::npos) {
                ADD_FAILURE() << line;
                return false;
            }
        return true;
    }
};

TEST_F(EventContentTest, SpeakersChoiceAndRollingTextOnScreen) {
    EventLayer* event = start(
        9101, {
                  "1,scene,,,11",
                  "2,in,,,,1,left,left",
                  "3,in,,,,7,left,right",
                  "4,say,,,1,今天天气真好，我们去公园走走吧！",
                  "5,say,,,7,好呀，$myname，我早就想出来透透气了。",
                  "6,say,,,aside,两个人沿着湖边慢慢地走着，微风吹过树梢。",
                  "7,say,,,8,小姑娘，要不要买一束花？",
                  "8,say,,,0,（远处传来一阵熟悉的歌声。）",
                  "9,choose,,,a||买一束花送给她||10,b||笑着摇摇头||10",
                  "10,word,,,那天的阳光很暖，风里有淡淡的花香，我们一直走到了天黑。|后来每次想起，都觉得心里甜甜的。",
                  "11,fin",
              });
    ASSERT_NE(event, nullptr);
    seconds(2.0);
    const std::string friendName = BoPoint::RB(16);
    EXPECT_FALSE(friendName.empty());
    const std::vector<std::pair<std::string, std::string>> speakers = {
        {"heroine", "小美"}, {"friend", friendName}, {"narration", ""}, {"portrait", ""}, {"unnamed", ""}};
    for (const auto& [kind, name] : speakers) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(event->textBox->isVisible());
        EXPECT_FALSE(event->textLabel->getString().empty());
        if (!name.empty()) { EXPECT_EQ(harness->findText(name).size(), 1u); }
        shoot("say-" + kind);
        tap(event->textBox);
    }
    ASSERT_NE(event->choiceMenu, nullptr);
    EXPECT_EQ(harness->findPicture("butter_dialog.png").size(), 2u);
    shoot("choose");
    ASSERT_TRUE(harness->tapText("买一束花送给她"));
    seconds(1.2);
    EXPECT_FALSE(harness->findPicture("white.png").empty());
    shoot("word");
    EXPECT_TRUE(playToEnd());
    EXPECT_EQ(host->finished, std::vector<int>{9101});
    EXPECT_TRUE(noPictureMissing());
}

// The opening story as the pack tells it, played the way a flow plays it: a hug for the best friend.
TEST_F(EventContentTest, OpeningEventPlaysToItsEndAndGivesHearts) {
    FlowStorySteps steps(*harness);
    // Read before the event starts, so the check below measures only the gain.
    int bestFriend = BoPoint::toInt(player->boPlayermodel.npcAffinity.at(5));
    GameManager::shareGameManager()->addEvent(host, 1, 10);
    ASSERT_NE(EventLayer::onStage(), nullptr);
    ASSERT_TRUE(steps.choose(3).held);
    ASSERT_TRUE(steps.playEvents(FlowStorySteps::kDefaultTaps).held);
    EXPECT_EQ(host->finished, std::vector<int>{1});
    // Hearts are stored as text, so the sum is turned back into a string: "20" must become "25".
    EXPECT_EQ(player->boPlayermodel.npcAffinity.at(5), std::to_string(bestFriend + 5));
    EXPECT_TRUE(BoPoint::containWithVector("10", player->boPlayermodel.taskFlags));
    EXPECT_TRUE(BoPoint::containWithVector("1", player->boPlayermodel.seenEvents));
    EXPECT_TRUE(noPictureMissing());
}
