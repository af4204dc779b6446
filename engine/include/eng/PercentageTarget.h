#pragma once

namespace eng {

// A node that shows a percentage (a progress bar); ProgressTo drives it.
class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    virtual void setPercentage(float percent) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace eng
