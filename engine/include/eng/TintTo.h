/*
 * Takes a node's colour from from_ to to_ over a duration; the target can be given as three 8-bit
 * channels or a Color3B.
 */
#pragma once
#include "eng/ActionInterval.h"
#include "eng/Geometry.h"

namespace eng {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B to_, from_;
};

}  // namespace eng
