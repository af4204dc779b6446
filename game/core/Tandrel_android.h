#pragma once
#include <cstdint>
#include <string>

// The game's narrow bridge to the host application. Every call looks its host method up by name
// and signature; a method the host lacks is logged and yields false or nothing.
class Tandrel_android {
public:
    void c2d_monitor(const std::string& name);
    bool c2d_canEveryDay();
    bool canShareALert();
    bool c2d_canshowOw();
    bool c2d_canshowTV();
    void c2d_showTV();
    void c2d_showWhichQiang(int n);
    void c2d_ShowInterstitialAd();

private:
    bool askHost(const char* method, const char* missingLog);
};

// Called by the host, on the main thread.
extern "C" {
void Java_com_tandrel_Base_redeemcoin(int32_t amount);
void Java_com_tandrel_Base_redeempower(int32_t amount);
void Java_com_tandrel_Layer_cactive();
void Java_com_tandrel_Base_comment();
}
