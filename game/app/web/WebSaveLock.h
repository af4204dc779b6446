#pragma once
#include <functional>
#include <string>

// One tab at a time on the browser's saves: two pages saving into the same storage would each
// overwrite what the other saved. The lock is held for as long as the page lives.
class WebSaveLock {
public:
    // Asks for the lock named `name` without waiting; `answer` hears whether this page has it.
    static void take(const std::string& name, std::function<void(bool held)> answer);

    static constexpr const char* kInUse =
        "Pellowin 已在另一个标签页或窗口中打开。请回到那里继续游戏，或关闭它之后重新载入本页。";
};
