/*
 * Drives several actions from one clock, holding each through a RefPtr.
 */
#pragma once
#include <cstddef>
#include <vector>

#include "eng/ActionInterval.h"
#include "eng/RefPtr.h"

namespace eng {

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(A... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    // One flag per action, as shorter ones end before the whole does: with 1 s and 3 s actions,
    // the first is through at t = 1/3.
    std::vector<bool> finished_;
};

}  // namespace eng
