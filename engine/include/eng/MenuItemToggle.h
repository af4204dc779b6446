#pragma once
#include <cstddef>
#include <vector>

#include "eng/MenuItem.h"
#include "eng/RefPtr.h"

namespace eng {

// Shows one of its sub-items; each activation moves on to the next one, then calls the callback.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* createWithCallback(Callback callback, const std::vector<MenuItem*>& items);
    // createWithCallback(cb, a, b) or createWithCallback(cb, a, b, nullptr); nulls are skipped.
    template <class... I>
    static MenuItemToggle* createWithCallback(Callback callback, I... items) {
        return createWithCallback(std::move(callback), std::vector<MenuItem*>{static_cast<MenuItem*>(items)...});
    }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setSelectedIndex(size_t index);
    size_t getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const;
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return items_; }

protected:
    MenuItemToggle() = default;

private:
    std::vector<RefPtr<MenuItem>> items_;
    size_t index_ = 0;
};

}  // namespace eng
