#pragma once
#include "core/TargetClassify.h"
#include "eng/MenuItemSprite.h"

// The button of one clothing or makeup item in an item list: it knows its category, whether the
// heroine wears the item, and can show the chosen marker.
class DressMenuItemSprite : public eng::MenuItemSprite {
public:
    static constexpr int kMarkerTag = 99;

    static DressMenuItemSprite* itemFromNormalSprite(eng::Node* normal, eng::Node* selected, eng::Node* disabled,
                                                     Callback callback, TargetClassify classify);

    void setDressed(bool on) { dressed = on; }
    bool getDressed() const { return dressed; }
    TargetClassify getClassify() const { return classify; }

    void addArraw();
    void deletArraw();

protected:
    DressMenuItemSprite() = default;

private:
    bool dressed = false;
    TargetClassify classify = kClassUnder;
};
