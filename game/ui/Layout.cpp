#include "ui/Layout.h"

#include <cstdio>

#include "eng/Director.h"
#include "eng/Node.h"

namespace Layout {

eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }

eng::Vec2 windowCentre() {
    const eng::Size win = winSize();
    return {win.width / 2, win.height / 2};
}

eng::Vec2 middleOf(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

std::string formatted(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

}  // namespace Layout
