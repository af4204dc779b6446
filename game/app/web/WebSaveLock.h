#pragma once
#include <functional>
#include <string>

// One tab at a time on the browser's saves: two pages saving into the same storage would each
// overwrite what the other saved. The lock is held for as long as the page lives.
class WebSaveLock {
public:
    // Asks for the lock named `name` without waiting; `answer` hears whether this page has it.
    // A page that has not got it starts nothing and shows the page's "inUse" text.
    static void take(const std::string& name, std::function<void(bool held)> answer);
};
