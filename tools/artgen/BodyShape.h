#pragma once
#include <cairo.h>

#include <vector>

namespace artgen {

struct Pt {
    double x, y;
};

// The heroine's figure in the coordinates of "player.png" (origin bottom left, y up): seven heads
// tall, her weight on the leg at the viewer's left with that hip raised and shifted out, the other
// knee eased in and its foot turned out; the near arm bent with the hand resting on the hip, the
// other hanging loose, ready to hold what she carries. Every garment is built on these outlines,
// so that layers sit where the body is. Key art can draw her in another pose (PoseScope): the
// garments follow the limbs wherever they are.
class BodyShape {
public:
    static constexpr int kWidth = 660, kHeight = 960;
    static constexpr double kCentreX = 330;
    static constexpr double kFaceX = 330, kFaceY = 812;  // eye line, middle of the face
    static constexpr double kCrownY = 878, kChinY = 764, kNeckY = 734;
    static constexpr double kBustY = 654, kWaistY = 570, kHipY = 498, kCrotchY = 462;
    static constexpr double kKneeY = 282, kAnkleY = 112, kSoleY = 64;
    // Her head is drawn this much smaller than a friend's on the same frame, about the chin: the
    // face, hair, makeup, hats and earrings of her pictures all go through HeadSpace.
    static constexpr double kHeadScale = 0.9;

    // While it lives, drawing on `cr` is in her head's frame (see kHeadScale).
    class HeadSpace {
    public:
        explicit HeadSpace(cairo_t* cr);
        ~HeadSpace();
        HeadSpace(const HeadSpace&) = delete;
        HeadSpace& operator=(const HeadSpace&) = delete;
        // A point of the unscaled head where HeadSpace draws it.
        static Pt map(Pt p);

    private:
        cairo_t* cr_;
    };

    // How a hand is held: hanging loose, resting on the hip, closed round a handle or stems,
    // raised open beside the face, or pinching the skirt.
    enum class Hand { Relaxed, Hip, Hold, Raised, Pinch };
    struct Limb {
        Pt root, mid, end;
        std::vector<double> widths;  // full widths at t = 0, 1/8, 2/8 ... 1
    };
    struct Pose {
        Limb legs[2], arms[2];  // the viewer's left side first
        Hand hands[2];
        double handTurn[2];  // the hand's angle from the forearm's line, radians, towards her middle
        double holdTilt[2];  // how much further what the hand holds is turned (radians)
        bool overDress[2];   // the arm is in front of what she wears (key art draws it last)
    };
    static const Pose kStanding;  // the game's figure
    static const Pose kKeyArt;    // the title: a hand raised beside her hair, the other holding flowers
    static const Pose kCurtsey;   // the adventure's ending: both hands holding out the skirt
    static const Pose kPortrait;  // the close-up: both arms at her sides, the shoulders even
    // The pose drawn while it lives (on this thread), then the one before.
    class PoseScope {
    public:
        explicit PoseScope(const Pose& pose);
        ~PoseScope();
        PoseScope(const PoseScope&) = delete;
        PoseScope& operator=(const PoseScope&) = delete;

    private:
        const Pose* previous_;
    };
    static const Pose& pose();
    static Hand handOf(int side) { return pose().hands[side > 0 ? 1 : 0]; }
    // The arm is held in front of what she wears.
    static bool armInFront(int side);

    // x of the torso's outline on one side (-1 the viewer's left, 1 the right) at height y,
    // between the base of the neck and the crotch.
    static double torsoEdge(int side, double y);
    // The height of the top of her shoulder `dx` out from her middle (the slope from the neck).
    static double shoulderTop(int side, double dx);
    // The torso between two heights, `grow` wider on both sides.
    static std::vector<Pt> torso(double top, double bottom, double grow);

    // Arms and legs run from t = 0 (shoulder, hip) through the elbow or knee (t = 0.5) to the wrist
    // or ankle (t = 1). The outline of the part t0..t1, `grow` wider, `flare` more towards t1.
    static Pt legPoint(int side, double t);
    static Pt armPoint(int side, double t);
    static std::vector<Pt> leg(int side, double t0, double t1, double grow, double flare = 0);
    static std::vector<Pt> arm(int side, double t0, double t1, double grow, double flare = 0);
    // The leg's t at height y (its centre line crosses y there).
    static double legT(int side, double y);
    // A point on the leg's outer (or inner) outline at t, `beyond` outside it.
    static Pt legSide(int side, double t, double beyond, bool outer);
    static double armT(int side, double y);
    // A band across the limb between t0 and t1, as wide as `halfWidth` either side of its centre
    // line and cut square to it: a cuff or a sock's rim clipped to the garment keeps its outline.
    static std::vector<Pt> limbBand(bool isArm, int side, double t0, double t1, double halfWidth);

    // The foot in three-quarter view, its heel a little raised (shoes add their heels under it):
    // points from the front of the ankle down the instep to the toes, back along the sole and the
    // arch to the heel and up the back of the ankle.
    struct Foot {
        Pt ankleOut, instep, toeTop, toeTip, toeSole, ball, arch, heelSole, heelBack, achilles, ankleIn;
        double ground;  // the floor under the ball of this foot
        int out;        // the side the toes point to
    };
    static Foot footAt(int side);
    static std::vector<Pt> foot(int side, double grow);
    static std::vector<Pt> head(double grow);
    // The hand as separate outlines: the palm first, then the fingers from the farthest to the
    // nearest, the thumb last.
    static std::vector<std::vector<Pt>> hand(int side, double grow = 0);
    // The hand's frame: a point `along` the hand from the wrist towards the fingertips, `across`
    // it towards the thumb.
    static Pt handPoint(int side, double along, double across);
    static double handAngle(int side);

    static double mirror(double x, int side) { return side > 0 ? x : 2 * kCentreX - x; }

    // The path of a smooth closed curve through the points.
    static void smooth(cairo_t* cr, const std::vector<Pt>& pts);
    // The same, open, through the points in order.
    static void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts);
    // The outline of a tapered stroke along the points, from width w0 to w1, with round ends.
    static std::vector<Pt> taper(const std::vector<Pt>& line, double w0, double w1);
};

}  // namespace artgen
