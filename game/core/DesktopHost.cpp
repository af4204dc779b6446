#include "core/DesktopHost.h"

#include <sstream>

#include "core/Tandrel_android.h"

namespace {
const char* const kYesNo = "()Z";
const char* const kYesNoMethods[] = {"c2d_canEveryDay", "canShareALert", "c2d_canshowOw", "c2d_canshowTV"};
}  // namespace

DesktopHost& DesktopHost::getInstance() {
    static DesktopHost host;
    return host;
}

DesktopHost::DesktopHost() { reset(); }

// Also forgets the recorded monitor names and brings back methods that removeMethod took out.
void DesktopHost::reset() {
    methods_.clear();
    answers_.clear();
    monitored_.clear();
    addYesNo("c2d_canEveryDay", true);
    addYesNo("canShareALert", true);
    addYesNo("c2d_canshowOw", false);
    addYesNo("c2d_canshowTV", false);
    // Names are only recorded, in the order of the calls. The 0 fills the place of a void method's
    // result, since all entries share one callable type.
    methods_[{"c2d_monitor", "(Ljava/lang/String;)V"}] = [this](const std::string& name) {
        monitored_.push_back(name);
        return 0;
    };
    // There is no video player on the desktop: a requested video counts as watched at once.
    methods_[{"c2d_showTV", "()V"}] = [](const std::string&) {
        Java_com_tandrel_Base_redeemcoin(kVideoReward);
        return 0;
    };
}

// Replaces the answer and the callable if they exist, so setAnswer can restore a removed method.
void DesktopHost::addYesNo(const std::string& name, bool yes) {
    answers_[name] = yes;
    methods_[{name, kYesNo}] = [this, name](const std::string&) { return answers_[name] ? 1 : 0; };
}

const DesktopHost::Method* DesktopHost::findStaticMethod(const std::string& className, const std::string& name,
                                                         const std::string& signature) const {
    if (className != kClassName) return nullptr;
    auto it = methods_.find({name, signature});
    return it == methods_.end() ? nullptr : &it->second;
}

bool DesktopHost::isYesNoMethod(const std::string& name) {
    for (const char* known : kYesNoMethods)
        if (name == known) return true;
    return false;
}

bool DesktopHost::setAnswer(const std::string& name, bool yes) {
    if (!isYesNoMethod(name)) return false;
    addYesNo(name, yes);
    return true;
}

void DesktopHost::removeMethod(const std::string& name) {
    // Entries go by name whatever their signature, so a later lookup finds nothing, as on a host
    // without the method.
    std::erase_if(methods_, [&](const auto& entry) { return entry.first.first == name; });
    answers_.erase(name);
}

bool DesktopHost::configure(const std::string& list, std::string& error) {
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string name = item.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        bool known = isYesNoMethod(name);
        if (known && value == "absent") {
            removeMethod(name);
        } else if (!known || (value != "0" && value != "1")) {
            error = "--host: \"" + item +
                    "\" is not METHOD=1, METHOD=0 or METHOD=absent for one of "
                    "c2d_canEveryDay, canShareALert, c2d_canshowOw, c2d_canshowTV";
            return false;
        } else {
            setAnswer(name, value == "1");
        }
    }
    return true;
}
