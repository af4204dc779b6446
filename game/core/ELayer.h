#pragma once
#include "eng/Layer.h"

// A layer that can host story events: the event player reports its end through onEventFin.
class ELayer : public eng::Layer {
public:
    virtual void onEventFin(eng::Layer* layer) {}

protected:
    ELayer() = default;
};
