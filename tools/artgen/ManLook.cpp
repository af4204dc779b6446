#include "ManLook.h"

namespace artgen {

ManLook ManLook::fromRecipe(const Recipe& r) {
    ManLook m;
    m.skin = r.color("skin", "#fbdcc6");
    m.hair = r.color("hair", "#3a2a28");
    m.eyes = r.color("eyes", "#4a3020");
    m.jaw = r.text("jaw", "oval");
    m.brows = r.text("brows", "soft");
    m.eyeShape = r.text("eyeshape", "gentle");
    m.nose = r.text("nose", "straight");
    m.mouth = r.text("mouth", "smile");
    m.cut = r.text("hairstyle", "short");
    m.outfit = r.text("outfit", "blazer");
    m.pose = r.text("pose", "relaxed");
    m.top = r.color("shirt", "#4a6fa5");
    m.second = r.color("second", "#ffffff");
    m.trousers = r.color("trousers", "#3a3a4a");
    m.accent = r.color("shirtaccent", "#ffffff");
    m.glasses = r.text("glasses") == "yes";
    m.earring = r.text("earring") == "yes";
    m.headphones = r.text("headphones") == "yes";
    m.child = r.text("age") == "child";
    m.neck = r.number("neck", m.child ? 17 : 25);
    return m;
}

Color ManLook::skinLine() const { return skin.mix(Color::rgb(150, 70, 60), 0.55); }

Color ManLook::skinShadow() const { return skin.mix(Color::rgb(220, 120, 110), 0.3).shade(-0.06); }

}  // namespace artgen
