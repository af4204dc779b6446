#pragma once
#include "eng/Node.h"

namespace eng {

// The root of what is on stage; has the window's size and ignores its anchor.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace eng
