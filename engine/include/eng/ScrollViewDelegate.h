/*
 * Scroll and zoom callbacks with empty defaults; ScrollView holds its delegate by raw pointer.
 */
#pragma once

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

}  // namespace eng
