/*
 * Checks by drawing order, not by pixels, that the hint covers the item icon; each pass opens a
 * category, compares the two pictures and goes back so the next category button can be tapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WardrobeFixture.h"

namespace {

class TutorialHintTest : public WardrobeFixture {
protected:
    // True when `above` is drawn after `below`, both on the same item button.
    static bool drawnAbove(const eng::Node* above, const eng::Node* below) {
        if (!above || !below || above->getParent() != below->getParent()) return false;
        const std::vector<eng::Node*> order = above->getParent()->sortedChildren();
        // The shared parent checked above means both nodes are in this list, so comparing
        // positions is enough.
        return std::find(order.begin(), order.end(), above) > std::find(order.begin(), order.end(), below);
    }

    eng::Node* hintOn(const DressMenuItemSprite* button) const {
        // Several buttons may carry the picture, so the parent decides which hint belongs to this
        // one.
        for (eng::Node* hint : harness->findPicture("img_new.png"))
            if (hint->getParent() == button) return hint;
        return nullptr;
    }
};

// During the guide the dress and the shoes it hands out carry "NEW" over their icons.
TEST_F(TutorialHintTest, TheNewHintIsDrawnOverTheIconOfTheGuidesDressAndShoes) {
    player->boPlayermodel.tutorialDone = 0;
    player->boPlayermodel.ownedSuit.push_back("78");
    player->boPlayermodel.ownedShoe.push_back("83");
    player->boPlayermodel.outfit["psuit"] = "78";  // worn: the marker raises the icon
    enterWardrobe();
    struct Item {
        const char* category;
        const char* icon;
        const char* shot;
    };
    // Of the two items, the test puts just the dress into the outfit, so the loop covers a worn
    // item as well as one merely added to the owned list.
    for (const Item item : {Item{"button_suit.png", "dressicon_78.png", "dress"}, Item{"button_shoe.png", "shoeicon_83.png", "shoes"}}) {
        SCOPED_TRACE(item.icon);
        ASSERT_NE(openCategory(item.category), nullptr);
        DressMenuItemSprite* button = itemButton(item.icon);
        ASSERT_NE(button, nullptr);
        eng::Node* icon = harness->findPicture(item.icon).front();
        eng::Node* hint = hintOn(button);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(drawnAbove(hint, icon));
        screenshot(std::string("guide-new-") + item.shot);
        wardrobe->functionBack(nullptr);
        harness->advance(0.4);
    }
}

}  // namespace
