#include "dressup/DressMenuItemSprite.h"

#include "../ui/ListFixture.h"
#include "eng/ImageIO.h"
#include "eng/SpriteFrameCache.h"

namespace {

// An item button, with the marker frame in the frame cache and its mark picture on disk.
class DressMenuItemSpriteTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        eng::PixelImage mark{20, 20, std::vector<uint8_t>(20 * 20 * 4, 255)};
        ASSERT_TRUE(eng::ImageIO::savePng(mark, (dataFolder() / "button_choose mark.png").string()));
        eng::Sprite* marker = block(60, 60, "button_choose.png");
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(marker->getSpriteFrame(), "button_choose.png");
        item = DressMenuItemSprite::itemFromNormalSprite(block(178, 120), nullptr, nullptr, nullptr, kClassShoe);
        layer->addChild(item);
    }

    void TearDown() override {
        // The frame cache is shared and outlives the test, so the frame would otherwise leak into
        // later ones.
        eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("button_choose.png");
        ListFixture::TearDown();
    }

    size_t markers() const {
        size_t count = 0;
        for (const eng::Node* child : item->getChildren())
            if (child->getTag() == DressMenuItemSprite::kMarkerTag) ++count;
        return count;
    }

    DressMenuItemSprite* item = nullptr;
};

TEST_F(DressMenuItemSpriteTest, RemembersItsCategoryAndWhetherItIsWorn) {
    EXPECT_EQ(item->getClassify(), kClassShoe);
    EXPECT_FALSE(item->getDressed());
    item->setDressed(true);
    EXPECT_TRUE(item->getDressed());
    item->setDressed(false);
    EXPECT_FALSE(item->getDressed());
}

TEST_F(DressMenuItemSpriteTest, MarkerCarriesItsMarkAtTheirPlaces) {
    item->addArraw();
    eng::Node* marker = item->getChildByTag(DressMenuItemSprite::kMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPictureName(), "button_choose.png");
    EXPECT_EQ(marker->getPosition(), eng::Vec2(88, 56));
    EXPECT_EQ(marker->getLocalZOrder(), 10);
    ASSERT_EQ(marker->getChildrenCount(), 1u);
    EXPECT_EQ(marker->getChildren()[0]->getPictureName(), "button_choose mark.png");
    // This position is relative to the marker, the mark's parent, not to the item.
    EXPECT_EQ(marker->getChildren()[0]->getPosition(), eng::Vec2(140, 28));
}

TEST_F(DressMenuItemSpriteTest, MarkersAddUpAndGoOneAtATime) {
    // Removing with no marker present must be harmless. After that, two adds give 2 and each
    // removal takes one away: 1, then 0.
    item->deletArraw();
    EXPECT_EQ(markers(), 0u);
    const size_t children = item->getChildrenCount();
    item->addArraw();
    item->addArraw();
    EXPECT_EQ(markers(), 2u);
    item->deletArraw();
    EXPECT_EQ(markers(), 1u);
    item->deletArraw();
    EXPECT_EQ(markers(), 0u);
    EXPECT_EQ(item->getChildrenCount(), children) << "the normal picture stays";
}

}  // namespace
