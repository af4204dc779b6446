#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Ref;

// Named broadcasts. Observers may be added or removed from inside a callback; one removed during a
// post is not called by it.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref*)>;
    static NotificationCenter* getInstance();

    // With a sender, only posts whose object is that sender reach the observer. A second observer
    // for the same target and name is refused.
    void addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many were removed.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        Ref* target;
        std::string name;
        Ref* sender;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
    int posting_ = 0;
};

}  // namespace eng
