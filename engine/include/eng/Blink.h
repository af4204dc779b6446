#pragma once
#include "eng/ActionInterval.h"

namespace eng {

// Hides and shows the target `times` times; afterwards it is as visible as it was before.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    int times_ = 1;
    bool wasVisible_ = true;
};

}  // namespace eng
