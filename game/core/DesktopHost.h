#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The desktop stands in for the phone's host class "com/tandrel/Tandrel": its static methods are
// found by name and signature, and a name it does not know is simply not found.
class DesktopHost {
public:
    using Method = std::function<int(const std::string& argument)>;
    static constexpr const char* kClassName = "com/tandrel/Tandrel";
    static constexpr int kVideoReward = 100;  // gold for one watched video

    static DesktopHost& getInstance();

    // Null when the class has no static method of that name and signature.
    const Method* findStaticMethod(const std::string& className, const std::string& name,
                                   const std::string& signature) const;

    // c2d_canEveryDay, canShareALert, c2d_canshowOw, c2d_canshowTV.
    static bool isYesNoMethod(const std::string& name);
    // The answer of a yes/no method ("()Z"); false when it is not one of them.
    bool setAnswer(const std::string& name, bool yes);
    // Takes the method away, so calls to it take the "not found" path.
    void removeMethod(const std::string& name);
    // A comma-separated list of NAME=1, NAME=0 or NAME=absent (the --host option).
    bool configure(const std::string& list, std::string& error);
    // Back to the defaults: daily gift and sharing offered, offer wall and videos not.
    void reset();

    // Usage events reported through c2d_monitor, oldest first.
    const std::vector<std::string>& monitoredNames() const { return monitored_; }

private:
    DesktopHost();
    void addYesNo(const std::string& name, bool yes);

    std::map<std::pair<std::string, std::string>, Method> methods_;
    std::map<std::string, bool> answers_;
    std::vector<std::string> monitored_;
};
