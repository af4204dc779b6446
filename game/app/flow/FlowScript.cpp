#include "app/flow/FlowScript.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "core/DesktopHost.h"
#include "core/ProfileSchema.h"

namespace {

enum class Arg {
    Text,
    Number,
    Seconds,
    Count,
    Whole,
    Key,
    Choice,
    YesNo,
    HostMethod,
    Callback,
    Seed,
    Opacity,
    Distance,
    Mark
};

struct StepShape {
    std::vector<Arg> args;
    size_t required;
};

const std::map<std::string, StepShape>& shapes() {
    using A = Arg;
    static const std::map<std::string, StepShape> table = {
        {"tap", {{A::Text, A::Count}, 1}},
        {"tap-text", {{A::Text, A::Count}, 1}},
        {"tap-at", {{A::Number, A::Number}, 2}},
        {"press", {{A::Number, A::Number}, 2}},
        {"move", {{A::Number, A::Number}, 2}},
        {"release", {{A::Number, A::Number}, 2}},
        {"drag", {{A::Number, A::Number, A::Number, A::Number, A::Seconds}, 5}},
        {"type", {{A::Text}, 1}},
        {"key", {{A::Key}, 1}},
        {"wait", {{A::Seconds}, 1}},
        {"wait-for", {{A::Text, A::Seconds}, 1}},
        {"wait-gone", {{A::Text, A::Seconds}, 1}},
        {"clock", {{A::Seconds}, 1}},
        {"play-events", {{A::Count}, 0}},
        {"choose", {{A::Choice}, 1}},
        {"expect", {{A::Text}, 1}},
        {"expect-not", {{A::Text}, 1}},
        {"expect-text", {{A::Text}, 1}},
        {"expect-not-text", {{A::Text}, 1}},
        {"expect-scene", {{A::Text}, 1}},
        {"expect-profile", {{A::Text, A::Text}, 2}},
        {"expect-store", {{A::Text, A::Text}, 2}},
        {"expect-file", {{A::Text}, 1}},
        {"expect-log", {{A::Text, A::Mark}, 1}},
        {"expect-no-log", {{A::Text, A::Mark}, 1}},
        {"mark", {{A::Mark}, 1}},
        {"expect-opacity", {{A::Text, A::Opacity, A::Opacity}, 3}},
        {"expect-at", {{A::Text, A::Number, A::Number, A::Distance}, 3}},
        {"seed", {{A::Seed}, 1}},
        {"expect-music", {{A::Whole}, 1}},
        {"expect-effect", {{A::Whole}, 1}},
        {"screenshot", {{A::Text}, 1}},
        {"restart", {{}, 0}},
        {"host", {{A::HostMethod, A::YesNo}, 2}},
        {"host-call", {{A::Callback, A::Whole}, 1}},
    };
    return table;
}

bool isNumber(const std::string& s, double& value) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(s.c_str(), &end);
    return errno == 0 && *end == '\0';
}

bool isSeed(const std::string& s) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    std::strtoull(s.c_str(), nullptr, 10);
    return errno == 0;
}

bool isMarkName(const std::string& s) {
    return !s.empty() &&
           s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string::npos;
}

bool isInteger(const std::string& s, long& value) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(s.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// Empty when the argument fits, else what it should have been.
std::string checkArg(Arg kind, const std::string& s) {
    double number = 0;
    long whole = 0;
    switch (kind) {
        case Arg::Text: return {};
        case Arg::Number: return isNumber(s, number) ? "" : "a number";
        case Arg::Seconds: return isNumber(s, number) && number >= 0 ? "" : "seconds (a number, 0 or more)";
        case Arg::Count: return isInteger(s, whole) && whole >= 1 ? "" : "a count (1 or more)";
        case Arg::Whole: return isInteger(s, whole) ? "" : "a whole number";
        case Arg::Key: return s == "return" || s == "escape" ? "" : "return or escape";
        case Arg::Choice: return isInteger(s, whole) && whole >= 1 && whole <= 3 ? "" : "a choice 1 to 3";
        case Arg::YesNo: return s == "0" || s == "1" ? "" : "0 or 1";
        case Arg::HostMethod:
            return DesktopHost::isYesNoMethod(s)
                       ? ""
                       : "a yes/no host method (c2d_canEveryDay, canShareALert, c2d_canshowOw, c2d_canshowTV)";
        case Arg::Seed: return isSeed(s) ? "" : "a seed (a whole number from 0 to 18446744073709551615)";
        case Arg::Opacity: return isInteger(s, whole) && whole >= 0 && whole <= 255 ? "" : "an opacity from 0 to 255";
        case Arg::Distance: return isNumber(s, number) && number >= 0 ? "" : "a distance in points (0 or more)";
        case Arg::Mark: return isMarkName(s) ? "" : "a mark name (letters, digits, - and _)";
        case Arg::Callback:
            return s == "redeemcoin" || s == "redeempower" || s == "cactive" || s == "comment"
                       ? ""
                       : "redeemcoin, redeempower, cactive or comment";
    }
    return {};
}

// The character after a backslash inside quotes: \n a line break, \" a quote, \\ a backslash.
bool unescape(const std::string& line, size_t at, std::string& out, std::string& error) {
    if (at >= line.size()) {
        error = "a backslash ends the line inside quotes";
        return false;
    }
    const char c = line[at];
    if (c != 'n' && c != '"' && c != '\\') {
        error = "unknown escape \\" + std::string(1, c) + " in quotes (\\n, \\\" and \\\\ are known)";
        return false;
    }
    out += c == 'n' ? '\n' : c;
    return true;
}

}  // namespace

bool FlowScript::tokenize(const std::string& line, std::vector<std::string>& tokens, std::string& source,
                          std::string& error) {
    tokens.clear();
    std::string current;
    bool inToken = false, quoted = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c != '\\') {
                current += c;
            } else if (!unescape(line, ++i, current, error)) {
                return false;
            }
        } else if (c == '#') {
            end = i;
            break;
        } else if (c == '"') {
            quoted = inToken = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inToken) tokens.push_back(std::move(current));
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (quoted) {
        error = "a double quote is not closed";
        return false;
    }
    if (inToken) tokens.push_back(std::move(current));
    source = line.substr(0, end);
    while (!source.empty() && (source.back() == ' ' || source.back() == '\t' || source.back() == '\r'))
        source.pop_back();
    size_t start = source.find_first_not_of(" \t");
    source = start == std::string::npos ? "" : source.substr(start);
    return true;
}

bool FlowScript::checkStep(const FlowStep& step, std::string& error) {
    auto it = shapes().find(step.name);
    if (it == shapes().end()) {
        error = "unknown step \"" + step.name + "\"";
        return false;
    }
    const StepShape& shape = it->second;
    if (step.args.size() < shape.required || step.args.size() > shape.args.size()) {
        std::ostringstream os;
        os << step.name << " takes ";
        if (shape.required == shape.args.size())
            os << shape.required;
        else
            os << shape.required << " to " << shape.args.size();
        os << " argument" << (shape.args.size() == 1 ? "" : "s") << ", not " << step.args.size();
        error = os.str();
        return false;
    }
    for (size_t i = 0; i < step.args.size(); ++i) {
        std::string want = checkArg(shape.args[i], step.args[i]);
        if (!want.empty()) {
            error = step.name + ": argument " + std::to_string(i + 1) + " must be " + want + ", not \"" + step.args[i] +
                    "\"";
            return false;
        }
    }
    if (step.name == "host-call" && !step.hasArg(1) && (step.arg(0) == "redeemcoin" || step.arg(0) == "redeempower")) {
        error = "host-call " + step.arg(0) + " needs an amount";
        return false;
    }
    if (step.name == "expect-opacity" && std::atoi(step.arg(1).c_str()) > std::atoi(step.arg(2).c_str())) {
        error = "expect-opacity: the least opacity " + step.arg(1) + " is above the most " + step.arg(2);
        return false;
    }
    if (step.name == "expect-profile") return checkProfileField(step.arg(0), error);
    return true;
}

bool FlowScript::checkMark(const FlowStep& step, std::set<std::string>& marks, std::string& error) {
    if (step.name == "mark") marks.insert(step.arg(0));
    const bool namesMark = (step.name == "expect-log" || step.name == "expect-no-log") && step.hasArg(1);
    if (!namesMark || marks.count(step.arg(1))) return true;
    error = step.name + ": no mark \"" + step.arg(1) + "\" is set on an earlier line";
    return false;
}

bool FlowScript::checkProfileField(const std::string& field, std::string& error) {
    size_t dot = field.find('.');
    const ProfileField* known = ProfileSchema::find(field.substr(0, dot));
    bool map = known && ProfileSchema::isMap(*known);
    if (known && map == (dot != std::string::npos)) return true;
    if (!known)
        error = "expect-profile: the profile has no field \"" + field.substr(0, dot) + "\"";
    else if (map)
        error = "expect-profile: " + field + " is a map; name one entry as " + field + ".KEY";
    else
        error = "expect-profile: " + field.substr(0, dot) + " is not a map";
    return false;
}

bool FlowScript::parse(const std::string& fileName, const std::string& text, std::vector<FlowStep>& steps,
                       std::string& error, int& errorLine) {
    steps.clear();
    std::set<std::string> marks;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        FlowStep step;
        step.line = number;
        std::vector<std::string> tokens;
        std::string problem;
        if (tokenize(line, tokens, step.source, problem) && !tokens.empty()) {
            step.name = tokens.front();
            step.args.assign(tokens.begin() + 1, tokens.end());
            if (checkStep(step, problem) && checkMark(step, marks, problem)) {
                steps.push_back(std::move(step));
                continue;
            }
        }
        if (!problem.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + problem;
            errorLine = number;
            return false;
        }
    }
    // Nothing checked is not a pass.
    if (steps.empty()) {
        error = fileName + ":0: the flow has no steps";
        errorLine = 0;
        return false;
    }
    return true;
}
