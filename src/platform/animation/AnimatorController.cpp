/*
 * Reads an animation controller from JSON text and turns the names in it into indexes, so that
 * playing it needs no lookup of states by name. Parameters are read first, then states, then the
 * entry state and the transitions, because each later part refers to the earlier ones. The first
 * error ends the reading, and the caller gets a message with the origin in it instead of a
 * half-filled controller.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/Animator.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

using nlohmann::json;

Error fail(std::string_view origin, const std::string& what) {
    return Error{"animation controller " + std::string(origin) + ": " + what};
}

// Any other word, such as "float", gives nullopt, which parse() turns into an error.
std::optional<AnimatorParameterType> parameterType(const json& j) {
    if (!j.is_string()) return std::nullopt;
    auto s = j.get<std::string>();
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

// Strict about frames and events, where one bad item refuses the state and sets `why`. Lenient
// about fps, loop and pivot: a value of the wrong kind is passed over and the default stays.
std::optional<AnimatorState> readState(const std::string& name, const json& j, std::string& why) {
    AnimatorState state;
    state.name = name;
    if (!j.is_object() || !j.contains("frames") || !j["frames"].is_array()) {
        why = "state '" + name + "' needs a list of frames";
        return std::nullopt;
    }
    for (auto& f : j["frames"]) {
        if (!f.is_string()) {
            why = "state '" + name + "' has a frame that is not a picture path";
            return std::nullopt;
        }
        state.frames.push_back(f.get<std::string>());
    }
    if (j.contains("fps") && j["fps"].is_number()) state.fps = j["fps"].get<float>();
    if (j.contains("loop") && j["loop"].is_boolean()) state.loop = j["loop"].get<bool>();
    if (j.contains("pivot") && j["pivot"].is_array() && j["pivot"].size() == 2 && j["pivot"][0].is_number() &&
        j["pivot"][1].is_number())
        state.pivot = {j["pivot"][0].get<float>(), j["pivot"][1].get<float>()};
    if (j.contains("events") && j["events"].is_array())
        for (auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("call") ||
                !e["call"].is_string()) {
                why = "state '" + name + "' has an event without a time and a call";
                return std::nullopt;
            }
            state.events.push_back({e["time"].get<float>(), e["call"].get<std::string>()});
        }
    // Names are only collected here. Whether a behaviour is registered under one shows when an
    // Animator makes its instances.
    if (j.contains("behaviours") && j["behaviours"].is_array())
        for (auto& b : j["behaviours"])
            if (b.is_string()) state.behaviours.push_back(b.get<std::string>());
    return state;
}

// Needs the controller's parameters already in place, as the condition keeps the parameter's index
// and not its name. A condition carries one test, and the first found in the order below is used.
std::optional<AnimatorCondition> readCondition(const AnimatorController& c, const json& j, std::string& why) {
    if (!j.is_object() || !j.contains("param") || !j["param"].is_string()) {
        why = "a condition needs a param";
        return std::nullopt;
    }
    auto param = j["param"].get<std::string>();
    int index = c.parameterIndex(Animator::StringToHash(param));
    if (index < 0) {
        why = "a condition names the unknown parameter '" + param + "'";
        return std::nullopt;
    }
    // Bools are compared as numbers: "is": false becomes 0 and holds while the parameter is 0.
    if (j.contains("is") && j["is"].is_boolean())
        return AnimatorCondition{index, AnimatorCondition::Kind::Is, j["is"].get<bool>() ? 1 : 0};
    // The key alone counts; its value isn't read.
    if (j.contains("trigger")) return AnimatorCondition{index, AnimatorCondition::Kind::Trigger, 1};
    // With both "greater" and "less" only "greater" is kept, so a range such as 2 < x < 5 takes
    // two conditions. A value like 2.5 is no integer and doesn't count as a test.
    for (auto [key, kind] : {std::pair{"equals", AnimatorCondition::Kind::Equals},
                             std::pair{"greater", AnimatorCondition::Kind::Greater},
                             std::pair{"less", AnimatorCondition::Kind::Less}})
        if (j.contains(key) && j[key].is_number_integer()) return AnimatorCondition{index, kind, j[key].get<int>()};
    why = "the condition on '" + param + "' has no test (is, equals, greater, less or trigger)";
    return std::nullopt;
}

} // namespace

// Gives -1 when no parameter has the hash; callers must check before using the result as an index.
int AnimatorController::parameterIndex(int hash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The path goes along as the origin: it appears in error messages and gives the controller its
// name.
Result<std::shared_ptr<const AnimatorController>> AnimatorController::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path.string(), "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    auto result = parse(text.str(), path.string());
    return result;
}

Result<std::shared_ptr<const AnimatorController>> AnimatorController::parse(std::string_view text,
                                                                            std::string_view origin) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested on the next line.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail(origin, "is not a JSON object");
    auto c = std::make_shared<AnimatorController>();
    // The file name without folder and extension: "anims/hero.json" gives "hero".
    c->name = std::filesystem::path(origin).stem().string();
    // The JSON library hands out an object's members sorted by key, so parameter indexes follow
    // the names and not the order in the file. The same goes for the states below.
    if (j.contains("parameters") && j["parameters"].is_object())
        for (auto& [name, type] : j["parameters"].items()) {
            auto t = parameterType(type);
            if (!t) return fail(origin, "parameter '" + name + "' must be bool, int or trigger");
            c->parameters.push_back({name, Animator::StringToHash(name), *t});
        }
    if (!j.contains("states") || !j["states"].is_object() || j["states"].empty())
        return fail(origin, "has no states");
    std::string why;
    // All states are in place before any transition is read, so a transition may name any of them,
    // wherever it stands in the file.
    for (auto& [name, body] : j["states"].items()) {
        auto state = readState(name, body, why);
        if (!state) return fail(origin, why);
        c->states.push_back(std::move(*state));
    }
    if (j.contains("entry") && j["entry"].is_string()) {
        c->entry = c->stateIndex(j["entry"].get<std::string>());
        if (c->entry < 0) return fail(origin, "the entry state does not exist");
    }
    if (j.contains("transitions") && j["transitions"].is_array())
        for (auto& t : j["transitions"]) {
            if (!t.is_object() || !t.contains("to") || !t["to"].is_string())
                return fail(origin, "a transition needs a target state");
            AnimatorTransition transition;
            transition.to = c->stateIndex(t["to"].get<std::string>());
            if (transition.to < 0) return fail(origin, "a transition goes to an unknown state");
            // A missing "from", or one that isn't a string, means the same as "*": transition.from
            // stays unset and the transition can start from any state but its target.
            std::string from = t.contains("from") && t["from"].is_string() ? t["from"].get<std::string>() : "*";
            if (from != "*") {
                int index = c->stateIndex(from);
                if (index < 0) return fail(origin, "a transition comes from the unknown state '" + from + "'");
                transition.from = index;
            }
            // Without "when" the list stays empty, which an Animator takes as fulfilled.
            if (t.contains("when") && t["when"].is_array())
                for (auto& w : t["when"]) {
                    auto condition = readCondition(*c, w, why);
                    if (!condition) return fail(origin, why);
                    transition.conditions.push_back(*condition);
                }
            if (t.contains("exitTime") && t["exitTime"].is_number()) transition.exitTime = t["exitTime"].get<float>();
            // Transitions come from an array and keep the file's order, which decides between
            // several that hold at once.
            c->transitions.push_back(std::move(transition));
        }
    // Handed out as const, since several animators may share one controller; their parameter
    // values and timers are kept in each Animator.
    return std::shared_ptr<const AnimatorController>(std::move(c));
}

} // namespace platform
