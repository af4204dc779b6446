#pragma once
#include "eng/MenuItem.h"

namespace eng {

// A menu item shown by pictures: the normal one, the one while pressed and the one while disabled
// (either may be missing; the normal one stands in). Its size is the normal picture's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace eng
