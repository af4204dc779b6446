#pragma once
#include "eng/Node.h"

namespace eng {

// A node whose children are drawn only inside its content rectangle (from its own origin): a
// window onto part of them.
class ClippingRect : public Node {
public:
    static ClippingRect* create(const Size& size);
    void visit(RenderDevice& device, const VisitState& parent) override;

protected:
    ClippingRect() = default;
};

}  // namespace eng
