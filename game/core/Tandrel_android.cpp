#include "core/Tandrel_android.h"

#include <cstdio>

#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "eng/Log.h"
#include "eng/NotificationCenter.h"

namespace {

const DesktopHost::Method* hostMethod(const char* name, const char* signature) {
    return DesktopHost::getInstance().findStaticMethod(DesktopHost::kClassName, name, signature);
}

void callVoid(const char* name, const char* signature, const std::string& argument, const char* missingLog) {
    if (const DesktopHost::Method* method = hostMethod(name, signature))
        (*method)(argument);
    else
        eng::log("%s", missingLog);
}

void resourcesChanged(Player* player) {
    player->saveProfile();
    // The name is a plain text key: an observer must register under exactly this spelling to be
    // told.
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
}

}  // namespace

bool Tandrel_android::askHost(const char* method, const char* missingLog) {
    // The signature means no arguments and a boolean result, hence the empty text. A missing
    // method gives the same false as a refusal, so only the log tells them apart.
    if (const DesktopHost::Method* found = hostMethod(method, "()Z")) return (*found)("") != 0;
    eng::log("%s", missingLog);
    return false;
}

void Tandrel_android::c2d_monitor(const std::string& name) {
    callVoid("c2d_monitor", "(Ljava/lang/String;)V", name, "c2d_monitor not found");
}

bool Tandrel_android::c2d_canEveryDay() { return askHost("c2d_canEveryDay", "c2d_canEveryDay 此函数不存在"); }

bool Tandrel_android::canShareALert() { return askHost("canShareALert", "canShareALert 此函数不存在"); }

bool Tandrel_android::c2d_canshowOw() {
    eng::log("c2d_canshowTV");
    return askHost("c2d_canshowOw", "c2d_canshowOw 此函数不存在");
}

bool Tandrel_android::c2d_canshowTV() { return askHost("c2d_canshowTV", "c2d_canshowTV 此函数不存在"); }

void Tandrel_android::c2d_showTV() {
    eng::log("播放视频");
    eng::log("try to c2d_showTV");
    callVoid("c2d_showTV", "()V", "", "c2d_showTV not found");
}

void Tandrel_android::c2d_showWhichQiang(int n) { eng::log("c2d_showWhichQiang"); }

void Tandrel_android::c2d_ShowInterstitialAd() { eng::log("try to c2d_ShowInterstitialAd"); }

extern "C" {

void Java_com_tandrel_Base_redeemcoin(int32_t amount) {
    eng::log("try to redeemcoin");
    Player* player = GameManager::shareGameManager()->player;
    player->boPlayermodel.gold = Saturating::add(player->boPlayermodel.gold, amount);
    resourcesChanged(player);
}

void Java_com_tandrel_Base_redeempower(int32_t amount) {
    eng::log("try to redeempwert");
    Player* player = GameManager::shareGameManager()->player;
    player->boPlayermodel.energy = Saturating::add(player->boPlayermodel.energy, amount);
    resourcesChanged(player);
}

void Java_com_tandrel_Layer_cactive() {
    std::printf("active call back ok\n");
    std::fflush(stdout);
}

void Java_com_tandrel_Base_comment() {}
}
