#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/ClippingRect.h"
#include "eng/LayerColor.h"
#include "eng/RenderDevice.h"

using namespace eng;

namespace {
// Drawn nodes do not know the fixture, so they reach its log through this pointer. It must be set
// before one is drawn, as draw() does not test for null.
std::vector<std::string>* drawLog = nullptr;

// Logs "<name> <opacity>" when drawn.
class Drawn : public Node {
public:
    static Drawn* create(std::string name) {
        auto* n = new Drawn();
        n->name_ = std::move(name);
        n->autorelease();
        return n;
    }
    void draw(RenderDevice&, const AffineTransform&, uint8_t opacity, const Color3B&) override {
        drawLog->push_back(name_ + " " + std::to_string(opacity));
    }

private:
    std::string name_;
};

// Keeps the triangles drawn, in device pixels.
struct RecordingDevice : RenderDevice {
    int pixelWidth() const override { return 320; }
    int pixelHeight() const override { return 1136; }  // letter-boxed: scale 0.5, bars above and below
    TextureId createTexture(const PixelImage&) override { return 1; }
    void destroyTexture(TextureId) override {}
    void clear(Color4B) override {}
    void drawTriangles(TextureId, const Vertex* v, int count) override { vertices.assign(v, v + count); }
    void pushClip(const Rect& r) override { clips.push_back(r); }
    void popClip() override { ++pops; }
    PixelImage readPixels() const override { return {}; }
    void present() override {}
    std::vector<Vertex> vertices;
    std::vector<Rect> clips;
    int pops = 0;
};
}  // namespace

class EngineNodeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        drawLog = &log;
        director->setDevice(&device);
    }
    void TearDown() override {
        // The device is a member of this fixture, so the director has to let go of it before the
        // fixture is destroyed.
        director->setDevice(nullptr);
        EngineFixture::TearDown();
    }
    std::vector<std::string> log;
    RecordingDevice device;
};

TEST_F(EngineNodeTest, DrawsByZThenInsertionWithNegativeZBeforeTheParent) {
    Drawn* parent = Drawn::create("parent");
    layer->addChild(parent);
    parent->addChild(Drawn::create("a 1"), 1);
    parent->addChild(Drawn::create("b -1"), -1);
    parent->addChild(Drawn::create("c 0"));
    parent->addChild(Drawn::create("d 1"), 1);
    Drawn* hidden = Drawn::create("hidden");
    hidden->setVisible(false);
    parent->addChild(hidden);
    Node* moved = Drawn::create("e moved");
    parent->addChild(moved, 5);
    parent->reorderChild(moved, -1);  // after b among the z = -1
    frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"b -1 255", "e moved 255", "parent 255", "c 0 255", "a 1 255", "d 1 255"}));
}

TEST_F(EngineNodeTest, OpacityReachesChildrenOnlyWhereCascading) {
    Drawn* outer = Drawn::create("outer");
    Drawn* inner = Drawn::create("inner");
    outer->addChild(inner);
    layer->addChild(outer);
    outer->setOpacity(128);
    frames(1);
    outer->setCascadeOpacityEnabled(true);
    inner->setOpacity(128);
    frames(1);
    // The first two entries come from the frame without cascading, the last two from the one with
    // it: 128 * 128 / 255 is 64.25, which becomes 64.
    EXPECT_EQ(log, (std::vector<std::string>{"outer 128", "inner 255", "outer 128", "inner 64"}));
    EXPECT_EQ(inner->getDisplayedOpacity(), 64);
}

TEST_F(EngineNodeTest, TransformsPlaceAnchorRotationAndScale) {
    // `local` is a point in the node and `world` the place where it lands, checked in both
    // directions. Scaled case: (100, 50) is (50, 25) from the anchor, doubled to (100, 50), so it
    // lands on (300, 350). Last case: (100, 25) is (50, 0) from the centre, and a clockwise
    // quarter turn makes that (0, -50), giving (200, 250).
    struct Case {
        const char* name;
        Vec2 anchor;
        bool ignoreAnchor;
        float scale, rotation;
        Vec2 local, world;
    };
    // A 100 x 50 node at (200, 300).
    const Case cases[] = {
        {"anchor at the bottom left", {0, 0}, false, 1, 0, {0, 0}, {200, 300}},
        {"centre anchor", {0.5f, 0.5f}, false, 1, 0, {0, 0}, {150, 275}},
        {"anchor ignored", {0.5f, 0.5f}, true, 1, 0, {0, 0}, {200, 300}},
        {"scaled about the anchor", {0.5f, 0.5f}, false, 2, 0, {100, 50}, {300, 350}},
        {"90 degrees clockwise", {0, 0}, false, 1, 90, {10, 0}, {200, 290}},
        {"clockwise about the centre", {0.5f, 0.5f}, false, 1, 90, {100, 25}, {200, 250}},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize({100, 50});
        n->setPosition(200, 300);
        n->setAnchorPoint(c.anchor);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setScale(c.scale);
        n->setRotation(c.rotation);
        layer->addChild(n);
        Vec2 w = n->convertToWorldSpace(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-3f) << c.name;
        EXPECT_NEAR(w.y, c.world.y, 1e-3f) << c.name;
        Vec2 back = n->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3f) << c.name;
        EXPECT_NEAR(back.y, c.local.y, 1e-3f) << c.name;
        n->removeFromParent();
    }
}

// The picture is 320 x 568 pixels on a device 1136 high, which leaves (1136 - 568) / 2 = 284 below
// it. A design y of 100 thus becomes 100 * 0.5 + 284 = 334.
TEST_F(EngineNodeTest, ColourLayerFillsItsRectangleInLetterboxedPixels) {
    auto* panel = LayerColor::create(Color4B{0, 0, 0, 128}, 200, 100);
    panel->setPosition(100, 100);
    layer->addChild(panel);
    frames(1);
    // Two triangles make the rectangle, with vertex 0 at its lower left and vertex 2 at its upper
    // right. The count is asserted because the lines below index into the vector.
    ASSERT_EQ(device.vertices.size(), 6u);
    // Design (100, 100)-(300, 200) at half scale, the picture 284 pixels up from the bottom bar.
    EXPECT_FLOAT_EQ(device.vertices[0].x, 50);
    EXPECT_FLOAT_EQ(device.vertices[0].y, 334);
    EXPECT_FLOAT_EQ(device.vertices[2].x, 150);
    EXPECT_FLOAT_EQ(device.vertices[2].y, 384);
    EXPECT_EQ(device.vertices[0].color.a, 128);
    ASSERT_FALSE(device.clips.empty());
    EXPECT_EQ(device.clips.front(), Rect(0, 284, 320, 568));
}

TEST_F(EngineNodeTest, ClippingRectDrawsItsChildrenInsideItsRectangleOnly) {
    auto* window = ClippingRect::create(Size(200, 100));
    window->setPosition(100, 100);
    layer->addChild(window);
    window->addChild(Drawn::create("inside"));
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"inside 255"});
    // The design's clip, then the window's: design (100, 100)-(300, 200) at half scale.
    ASSERT_EQ(device.clips.size(), 2u);
    EXPECT_EQ(device.clips[1], Rect(50, 334, 100, 50));
    EXPECT_EQ(device.pops, 2);
    // Hidden, it draws nothing and clips nothing.
    window->setVisible(false);
    log.clear();
    device.clips.clear();
    frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(device.clips.size(), 1u);
}
