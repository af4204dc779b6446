#include "core/Tandrel_android.h"

#include "CoreTest.h"
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/NotificationCenter.h"
#include "eng/Ref.h"

namespace {

// Adds nothing to Ref: its address is what the fixture registers with the notification center and
// later removes by.
class Observer : public eng::Ref {};

class HostBridgeTest : public CoreTest {
protected:
    // The base must be set up first, since the manager and its player rely on the test
    // environment. The host is reset next, so that answers set by an earlier test don't carry
    // over.
    void SetUp() override {
        CoreTest::SetUp();
        DesktopHost::getInstance().reset();
        manager = GameManager::shareGameManager();
        manager->player->newGameFile();
        // saveProfile writes nothing while tutorialDone is 0, and the callback tests compare the
        // saved text.
        manager->player->boPlayermodel.tutorialDone = 1;
        // The name must match the posted one letter for letter, unusual spelling included, or
        // changes would stay 0.
        eng::NotificationCenter::getInstance()->addObserver(
            &observer, [this](eng::Ref*) { ++changes; }, "changeResourece");
        eng::LogCapture::start();  // from here on only what the bridge logs
    }
    // The registered lambda holds this and the address of a member, so it has to be removed before
    // the fixture is destroyed.
    void TearDown() override {
        eng::NotificationCenter::getInstance()->removeAllObservers(&observer);
        DesktopHost::getInstance().reset();
        CoreTest::TearDown();
    }
    // Reads the store in memory; whether a file was written is checked apart from it.
    std::string savedProfile() { return WhyUserDefault::shared()->loadString(Player::kProfileKey); }

    GameManager* manager = nullptr;
    Observer observer;
    int changes = 0;
};

TEST_F(HostBridgeTest, DesktopHostOffersDailyGiftAndSharingOnly) {
    Tandrel_android* host = manager->host;
    EXPECT_TRUE(host->c2d_canEveryDay());
    EXPECT_TRUE(host->canShareALert());
    EXPECT_FALSE(host->c2d_canshowOw());
    EXPECT_FALSE(host->c2d_canshowTV());
    // Comparing the whole list also shows that the other three questions log nothing when the host
    // answers them.
    EXPECT_EQ(eng::LogCapture::lines(), (std::vector<std::string>{"c2d_canshowTV"}));
}

TEST_F(HostBridgeTest, MissingMethodsLogTheirTextAndAnswerNo) {
    struct Case {
        const char* method;
        bool (Tandrel_android::*ask)();
        const char* log;
    };
    const Case cases[] = {
        {"c2d_canEveryDay", &Tandrel_android::c2d_canEveryDay, "c2d_canEveryDay 此函数不存在"},
        {"canShareALert", &Tandrel_android::canShareALert, "canShareALert 此函数不存在"},
        {"c2d_canshowOw", &Tandrel_android::c2d_canshowOw, "c2d_canshowOw 此函数不存在"},
        {"c2d_canshowTV", &Tandrel_android::c2d_canshowTV, "c2d_canshowTV 此函数不存在"},
    };
    for (const Case& c : cases) {
        DesktopHost::getInstance().setAnswer(c.method, true);
        DesktopHost::getInstance().removeMethod(c.method);
        eng::LogCapture::start();
        EXPECT_FALSE((manager->host->*c.ask)()) << c.method;
        EXPECT_EQ(eng::LogCapture::lines().back(), c.log);
    }
    DesktopHost::getInstance().removeMethod("c2d_monitor");
    DesktopHost::getInstance().removeMethod("c2d_showTV");
    eng::LogCapture::start();
    manager->host->c2d_monitor("waichu");
    manager->host->c2d_showTV();
    EXPECT_EQ(eng::LogCapture::lines(), (std::vector<std::string>{"c2d_monitor not found", "播放视频",
                                                                  "try to c2d_showTV", "c2d_showTV not found"}));
    EXPECT_EQ(changes, 0);
}

TEST_F(HostBridgeTest, HostListChangesTheAnswers) {
    std::string error;
    ASSERT_TRUE(DesktopHost::getInstance().configure("c2d_canshowTV=1,canShareALert=0,c2d_canEveryDay=absent", error));
    EXPECT_TRUE(manager->host->c2d_canshowTV());
    EXPECT_FALSE(manager->host->canShareALert());
    EXPECT_FALSE(manager->host->c2d_canEveryDay());
    EXPECT_TRUE(eng::LogCapture::contains("c2d_canEveryDay 此函数不存在"));
    for (const char* bad : {"c2d_canshowTV=yes", "c2d_monitor=1", "nothing"})
        EXPECT_FALSE(DesktopHost::getInstance().configure(bad, error)) << bad;
    EXPECT_FALSE(DesktopHost::getInstance().findStaticMethod("com/other/Host", "c2d_canshowTV", "()Z"));
    EXPECT_FALSE(DesktopHost::getInstance().findStaticMethod(DesktopHost::kClassName, "c2d_canshowTV", "()V"));
}

TEST_F(HostBridgeTest, MonitorReportsUsageToTheHost) {
    manager->host->c2d_monitor("huanzhuang");
    manager->host->c2d_monitor("waichu");
    EXPECT_EQ(DesktopHost::getInstance().monitoredNames(), (std::vector<std::string>{"huanzhuang", "waichu"}));
    manager->host->c2d_showWhichQiang(0);
    manager->host->c2d_ShowInterstitialAd();
    EXPECT_TRUE(eng::LogCapture::contains("c2d_showWhichQiang"));
    EXPECT_TRUE(eng::LogCapture::contains("try to c2d_ShowInterstitialAd"));
}

TEST_F(HostBridgeTest, CoinAndEnergyCallbacksSaveAndAnnounce) {
    BoPlayerModel& model = manager->player->boPlayermodel;
    const int gold = model.gold, energy = model.energy;
    Java_com_tandrel_Base_redeemcoin(500);
    EXPECT_EQ(model.gold, gold + 500);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(eng::LogCapture::contains("try to redeemcoin"));
    // Compares the entire text, so the save must have come after the coins were added.
    EXPECT_EQ(savedProfile(), Player::profileText(model));

    Java_com_tandrel_Base_redeempower(3);
    EXPECT_EQ(model.energy, energy + 3);
    // The count runs on from the coin callback: one notification for each of the two.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(eng::LogCapture::contains("try to redeempwert"));
    EXPECT_EQ(savedProfile(), Player::profileText(model));
    EXPECT_TRUE(std::filesystem::exists(savePath("WUD_Default.bin")));
}

TEST_F(HostBridgeTest, VideoOnTheDesktopGrantsItsRewardAtOnce) {
    DesktopHost::getInstance().setAnswer("c2d_canshowTV", true);
    const int gold = manager->player->boPlayermodel.gold;
    // The desktop host calls back before c2d_showTV returns, so the reward can be checked without
    // waiting.
    manager->host->c2d_showTV();
    EXPECT_EQ(manager->player->boPlayermodel.gold, gold + DesktopHost::kVideoReward);
    EXPECT_EQ(changes, 1);
}

TEST_F(HostBridgeTest, ActiveCallbackWritesToStandardOutput) {
    // This callback prints to standard output, which the log capture is not used for here, so
    // googletest's own capture is needed. The expected text is the output of both calls together.
    testing::internal::CaptureStdout();
    Java_com_tandrel_Layer_cactive();
    Java_com_tandrel_Base_comment();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "active call back ok\n");
    EXPECT_EQ(changes, 0);
}

}  // namespace
