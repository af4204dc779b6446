#include "eng/MenuItemToggle.h"

#include "eng/Log.h"

namespace eng {

MenuItemToggle* MenuItemToggle::createWithCallback(Callback callback, const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    toggle->initWithCallback(std::move(callback));
    for (MenuItem* item : items)
        if (item) toggle->items_.emplace_back(item);
    // An index equal to the size makes getSelectedItem() return null and keeps the call below from
    // stopping at its "same index" check.
    toggle->index_ = toggle->items_.size();  // nothing shown yet
    toggle->setSelectedIndex(0);
    toggle->autorelease();
    return toggle;
}

MenuItem* MenuItemToggle::getSelectedItem() const { return index_ < items_.size() ? items_[index_].get() : nullptr; }

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size()) {
        logWarning("MenuItemToggle: no sub-item %zu", index);
        return;
    }
    if (index == index_) return;
    // No cleanup here: the hidden sub-item keeps its actions and schedules for when it is shown
    // again.
    if (MenuItem* shown = getSelectedItem()) removeChild(shown, false);
    index_ = index;
    MenuItem* item = items_[index].get();
    addChild(item);
    setContentSize(item->getContentSize());
    item->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // Wraps around: with three items, index 2 goes to 0.
    if (!items_.empty()) setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so whichever is shown next matches the toggle.
    for (auto& item : items_) item->setEnabled(enabled);
}

}  // namespace eng
