#pragma once
#include <cstddef>
#include <vector>

#include "eng/ActionInterval.h"
#include "eng/RefPtr.h"

namespace eng {

// Runs its actions one after another. An action whose turn comes ends the previous one in the same
// frame; instant ones run on the frame their turn comes, once.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // create(a, b, c) or create(a, b, c, nullptr); nulls are skipped.
    template <class... A>
    static Sequence* create(A... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace eng
