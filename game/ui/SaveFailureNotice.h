#pragma once
#include "eng/Ref.h"

// Tells the player, on the scene on stage, that her progress could not be saved. The profile stays
// in memory and the next save writes it again, so one notice at a time is enough.
class SaveFailureNotice : public eng::Ref {
public:
    static constexpr const char* kText = "存档失败，进度暂时保留，稍后会再次尝试保存。";
    static constexpr int kTag = 7301;
    // Above every other notice: the one on screen may well be what could not be saved.
    static constexpr int kZ = 1001;

    // Starts listening for failed saves (of the profile or of a setting); once for the whole run.
    static void watch();

private:
    SaveFailureNotice() = default;
    static SaveFailureNotice& instance();
    // A save often comes with a change of scene (a scene saves as it is built, before it is on
    // stage), and one can fail before the first scene is: the notice goes on the scene on stage a
    // frame later, or waits for one.
    static void showNextFrame();
    static void show();

    static constexpr const char* kWaitKey = "saveFailureNotice";
};
