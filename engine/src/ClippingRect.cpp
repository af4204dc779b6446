#include "eng/ClippingRect.h"

#include "eng/RenderDevice.h"

namespace eng {

ClippingRect* ClippingRect::create(const Size& size) {
    auto* node = new ClippingRect();
    node->setContentSize(size);
    node->autorelease();
    return node;
}

void ClippingRect::visit(RenderDevice& device, const VisitState& parent) {
    if (!isVisible()) return;
    device.pushClip(parent.parentToPixels.concat(getNodeToParentTransform()).boundsOf(getContentSize()));
    Node::visit(device, parent);
    device.popClip();
}

}  // namespace eng
