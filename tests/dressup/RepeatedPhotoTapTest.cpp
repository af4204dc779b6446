#include "WardrobeFixture.h"
#include "eng/Menu.h"

// The photo button slides away as it is pressed; a second tap on its place must not fall through
// to the "tap outside the panel" way back to the hub.
TEST_F(WardrobeFixture, TwoQuickTapsOnThePhotoStayInTheWardrobe) {
    enterWardrobe();
    const auto found = harness->findPicture("main_btn_photo.png");
    ASSERT_FALSE(found.empty());
    const eng::Vec2 spot = eng::Harness::centreOf(found.front());
    harness->tap(spot);
    harness->step();
    harness->tap(spot);
    harness->advance(2.5);
    ASSERT_EQ(runningLayerClass(), "ChestLayer");
    EXPECT_TRUE(wardrobe->getLeftMenu()->isEnabled()) << "everything comes back after the photo";
    // Afterwards a tap outside the panel leaves as before.
    harness->tap({100, 600});
    harness->advance(1.0);
    EXPECT_EQ(runningLayerClass(), "other");
}
