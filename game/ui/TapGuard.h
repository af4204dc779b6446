#pragma once

// One timed effect at a time for a scene (a panel sliding in, a photo, the way to another
// scene): a second quick tap must not start a second one. The scene keeps one guard; every
// handler that starts such an effect begins it here, and the effect ends it when it is done.
class TapGuard {
public:
    // False while another effect is under way: the tap is dropped.
    bool begin();
    void end();

private:
    bool busy_ = false;
};
