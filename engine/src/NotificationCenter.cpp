#include "eng/NotificationCenter.h"

#include <algorithm>

#include "eng/Log.h"

namespace eng {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender) {
    for (const auto& o : observers_)
        if (!o->removed && o->target == target && o->name == name) {
            logWarning("addObserver: already observing \"%s\"", name.c_str());
            return;
        }
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, sender, std::move(callback)}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto& o : observers_)
        if (o->target == target && o->name == name) o->removed = true;
    if (!posting_) std::erase_if(observers_, [](const auto& o) { return o->removed; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int count = 0;
    for (auto& o : observers_)
        if (!o->removed && o->target == target) {
            o->removed = true;
            ++count;
        }
    if (!posting_) std::erase_if(observers_, [](const auto& o) { return o->removed; });
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++posting_;
    // The copy shares the observer objects. Observers added during this post are not called, while
    // a removal made by an earlier callback is still seen through the flag.
    const auto snapshot = observers_;
    for (const auto& o : snapshot) {
        // An observer without a sender hears every object.
        if (o->removed || o->name != name || (o->sender && o->sender != object)) continue;
        Callback callback = o->callback;
        callback(object);
    }
    // Posts can nest; only the outermost one erases.
    if (--posting_ == 0) std::erase_if(observers_, [](const auto& o) { return o->removed; });
}

}  // namespace eng
