#include "backend/sdl/SdlWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlWindow, StartsAtASizeThatFitsTheScreen) {
    const eng::Size design{640, 1136};
    struct Case {
        double scale;
        int screenW, screenH;
        eng::Size size;
    };
    const Case cases[] = {
        {0.5, 1920, 1080, {320, 568}},  // asked for
        {1, 800, 600, {640, 1136}},     // asked for, even when larger than the screen
        {0, 1920, 1080, {560, 994}},    // the screen's height decides
        {0, 400, 1200, {368, 653}},     // a narrow screen: its width decides
        {0, 0, 0, {320, 568}},          // no display information
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::SdlWindow::initialSize(design, c.scale, c.screenW, c.screenH), c.size)
            << c.scale << " " << c.screenW << "x" << c.screenH;
}

}  // namespace
