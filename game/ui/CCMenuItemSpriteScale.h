#pragma once
#include "eng/MenuItemSprite.h"

// The game's standard picture button: it grows while pressed.
class CCMenuItemSpriteScale : public eng::MenuItemSprite {
public:
    // Marks the scaling so that it can be stopped without touching other actions on the item.
    static constexpr int kScaleActionTag = 999;
    static constexpr float kScaleSeconds = 0.05f;
    static constexpr float kDefaultNormalScale = 1.0f;
    static constexpr float kDefaultPressedScale = 1.25f;

    static CCMenuItemSpriteScale* itemFromNormalSprite(eng::Node* normal, eng::Node* selected, eng::Node* disabled,
                                                       Callback callback);

    void selected() override;
    void unselected() override;

    // 0 leaves a scale unset: 1.0 normal, 1.25 pressed.
    void setNormalScale(float scale) { normalScale = scale; }
    void setPressedScale(float scale) { pressedScale = scale; }

protected:
    CCMenuItemSpriteScale() = default;

private:
    void scaleTo(float scale);

    float normalScale = 0;
    float pressedScale = 0;
};
