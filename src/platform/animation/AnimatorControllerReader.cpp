/*
 * Builds an immutable controller from a JSON document, or returns the first error found, prefixed
 * with the source and the member path. read drives the work on a local reader: it fills
 * controller_ with the parameters, then the states, then the entry index, then the transitions.
 * That order matters, because stateIndex searches the states already stored and readCondition
 * looks up the parameters already stored, turning names into vector indices. The read methods
 * append to controller_ as they go, and on failure the half-filled controller is thrown away with
 * the reader.
 */
#include "platform/animation/AnimatorControllerReader.h"

#include "platform/animation/AnimatorHash.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

using Controller = AnimatorController;

// Reads value into out when it is a number that fits a float.
bool readFloat(const Json& value, float& out) {
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    // The negated <= also turns away NaN, which compares false with everything. A value such as
    // 1e300 is refused here because converting a double beyond the range of float is undefined.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(number);
    return true;
}

// Reads value into out when it is a whole number that fits an int. 3.0 is refused because the JSON
// library keeps it as floating point, and 3000000000 because the range is tested in 64 bits before
// the narrowing cast.
bool readInt(const Json& value, int& out) {
    if (!value.is_number_integer())
        return false;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(number);
    return true;
}

const char* typeName(Controller::ParameterType type) {
    switch (type) {
    case Controller::ParameterType::Bool:
        return "bool";
    case Controller::ParameterType::Int:
        return "int";
    case Controller::ParameterType::Trigger:
        break;
    }
    return "trigger";
}

} // namespace

// Joins source, member path and message: source "hero.json" and path "states.run.fps" give
// "hero.json: states.run.fps: ...".
Error AnimatorControllerReader::fail(const std::string& path, const std::string& what) const {
    return Error{source_ + ": " + path + ": " + what};
}

Result<std::shared_ptr<const AnimatorController>> AnimatorControllerReader::read(const Json& document,
                                                                                 std::string_view source) {
    AnimatorControllerReader reader(source);
    if (!document.is_object())
        return reader.fail("document", "expected an object");
    // A missing parameters member counts as an empty object, so a controller may have none. Once
    // status holds an error, the later steps are skipped.
    Status status =
        reader.readParameters(document.contains("parameters") ? document["parameters"] : Json::object());
    if (status && !document.contains("states"))
        status = reader.fail("states", "missing");
    if (status)
        status = reader.readStates(document["states"]);
    if (status) {
        // Without an entry member a null value goes to stateIndex, which refuses it as not being
        // text, so entry is required even when there is a single state.
        Result<std::size_t> entry =
            reader.stateIndex(document.contains("entry") ? document["entry"] : Json(), "entry");
        if (entry)
            reader.controller_.entry_ = *entry;
        else
            status = Error{entry.error()};
    }
    if (status)
        status = reader.readTransitions(document.contains("transitions") ? document["transitions"]
                                                                         : Json::array());
    if (!status)
        return Error{status.error()};
    return std::make_shared<const AnimatorController>(std::move(reader.controller_));
}

Status AnimatorControllerReader::readParameters(const Json& parameters) {
    if (!parameters.is_object())
        return fail("parameters", "expected an object of name: type");
    for (const auto& [name, type] : parameters.items()) {
        const std::string path = "parameters." + name;
        // A type that is not text matches none of the names below and ends in the same error as an
        // unknown one.
        const std::string kind = type.is_string() ? type.get<std::string>() : "";
        Controller::ParameterType parsed;
        if (kind == "bool")
            parsed = Controller::ParameterType::Bool;
        else if (kind == "int")
            parsed = Controller::ParameterType::Int;
        else if (kind == "trigger")
            parsed = Controller::ParameterType::Trigger;
        else
            return fail(path, "expected \"bool\", \"int\" or \"trigger\"");
        // Conditions refer to a parameter by its position in this vector, so the order must not
        // change once transitions are read.
        controller_.parameters_.push_back({name, animatorHash(name), parsed});
    }
    return {};
}

Status AnimatorControllerReader::readStates(const Json& states) {
    if (!states.is_object() || states.empty())
        return fail("states", "expected an object with at least one state");
    for (const auto& [name, state] : states.items())
        if (Status status = readState(name, state); !status)
            return status;
    return {};
}

Status AnimatorControllerReader::readState(const std::string& name, const Json& state) {
    const std::string path = "states." + name;
    if (!state.is_object())
        return fail(path, "expected an object");
    // These values stand for members the file leaves out: 12 frames a second, no loop, no pivot.
    // Six frames at that rate make a pass of 6 / 12 = 0.5 seconds. State::length divides by fps,
    // hence the demand below for more than 0.
    Controller::State read{name, {}, 12.0f, false, {}, {}, {}};
    // Absent frames become null and fail the same array test as a wrong type.
    const Json frames = state.value("frames", Json());
    if (!frames.is_array() || frames.empty())
        return fail(path + ".frames", "expected a list of at least one picture path");
    for (const Json& frame : frames) {
        if (!frame.is_string())
            return fail(path + ".frames", "expected picture paths (text)");
        read.frames.push_back(frame.get<std::string>());
    }
    // The ceiling keeps a pass long enough for float time to step through it.
    if (state.contains("fps") &&
        (!readFloat(state["fps"], read.fps) || read.fps <= 0.0f || read.fps > 1000.0f))
        return fail(path + ".fps", "expected a number above 0 and at most 1000");
    if (state.contains("loop")) {
        if (!state["loop"].is_boolean())
            return fail(path + ".loop", "expected true or false");
        read.loop = state["loop"].get<bool>();
    }
    const Json events = state.value("events", Json::array());
    if (!events.is_array())
        return fail(path + ".events", "expected a list");
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string eventPath = path + ".events[" + std::to_string(i) + "]";
        Controller::Event event{0.0f, {}};
        const Json& item = events[i];
        // The order of this chain matters: operator[] on a const Json needs the key to exist, so
        // contains is asked first, and event.time is compared only after readFloat has set it.
        if (!item.is_object() || !item.contains("time") || !readFloat(item["time"], event.time) ||
            event.time < 0.0f)
            return fail(eventPath + ".time", "expected a number of seconds, 0 or more");
        if (!item.contains("call") || !item["call"].is_string() || item["call"].get<std::string>().empty())
            return fail(eventPath + ".call", "expected an operation name");
        event.call = item["call"].get<std::string>();
        read.events.push_back(std::move(event));
    }
    // State holds its events by time. The stable sort keeps file order for equal times: A at 0.5,
    // B at 0.2 and C at 0.5 become B, A, C.
    std::stable_sort(read.events.begin(), read.events.end(),
                     [](const Controller::Event& a, const Controller::Event& b) { return a.time < b.time; });
    // Only the form is checked here: a name that no behaviour is registered under still loads.
    const Json behaviours = state.value("behaviours", Json::array());
    if (!behaviours.is_array() ||
        !std::all_of(behaviours.begin(), behaviours.end(), [](const Json& b) { return b.is_string(); }))
        return fail(path + ".behaviours", "expected a list of behaviour names");
    for (const Json& behaviour : behaviours)
        read.behaviours.push_back(behaviour.get<std::string>());
    if (state.contains("pivot")) {
        // The size is tested before the elements are indexed, and the pivot is set only when both
        // numbers were read.
        const Json& pivot = state["pivot"];
        Vec2 point;
        if (!pivot.is_array() || pivot.size() != 2 || !readFloat(pivot[0], point.x) ||
            !readFloat(pivot[1], point.y))
            return fail(path + ".pivot", "expected [x, y]");
        read.pivot = point;
    }
    // Appended only once its members have passed. Its position in states_ is the index that entry
    // and the transitions hold, so stored states must keep their order.
    controller_.states_.push_back(std::move(read));
    return {};
}

// Finds a state by its exact, case-sensitive name and returns its position: with idle and run
// stored in that order, "run" gives 1. It needs readStates to have filled the vector.
Result<std::size_t> AnimatorControllerReader::stateIndex(const Json& name, const std::string& path) const {
    if (!name.is_string())
        return fail(path, "expected a state name");
    const std::string wanted = name.get<std::string>();
    const auto& states = controller_.states_;
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&](const Controller::State& s) { return s.name == wanted; });
    if (found == states.end())
        return fail(path, "no state named \"" + wanted + "\"");
    return static_cast<std::size_t>(found - states.begin());
}

Status AnimatorControllerReader::readTransitions(const Json& transitions) {
    if (!transitions.is_array())
        return fail("transitions", "expected a list");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const std::string path = "transitions[" + std::to_string(i) + "]";
        const Json& item = transitions[i];
        if (!item.is_object())
            return fail(path, "expected an object");
        Controller::Transition read{{}, 0, {}, {}};
        const Json from = item.value("from", Json());
        // "*" leaves from empty, which means any state. A missing from is null, differs from "*"
        // and fails in stateIndex, so the any-state case has to be written out.
        if (from != "*") {
            Result<std::size_t> index = stateIndex(from, path + ".from");
            if (!index)
                return Error{index.error()};
            read.from = *index;
        }
        // "*" has no special meaning here: the target has to name a stored state.
        Result<std::size_t> to = stateIndex(item.value("to", Json()), path + ".to");
        if (!to)
            return Error{to.error()};
        read.to = *to;
        const Json when = item.value("when", Json::array());
        if (!when.is_array())
            return fail(path + ".when", "expected a list of conditions");
        for (std::size_t c = 0; c < when.size(); ++c) {
            Result<Controller::Condition> condition =
                readCondition(when[c], path + ".when[" + std::to_string(c) + "]");
            if (!condition)
                return Error{condition.error()};
            read.when.push_back(*condition);
        }
        if (item.contains("exitTime")) {
            float exitTime = 0.0f;
            if (!readFloat(item["exitTime"], exitTime) || exitTime < 0.0f)
                return fail(path + ".exitTime", "expected a fraction of the clip, 0 or more");
            // An exitTime of 0 still counts as given, since the check below asks whether the
            // optional holds a value, not whether that value is above zero.
            read.exitTime = exitTime;
        }
        // Such a transition would fire every frame, bouncing between states.
        if (read.when.empty() && !read.exitTime)
            return fail(path, "needs conditions or an exitTime");
        controller_.transitions_.push_back(std::move(read));
    }
    return {};
}

// Resolves the parameter first, then takes the first member of forms that the condition contains
// and checks its value against the parameter's type.
Result<AnimatorController::Condition> AnimatorControllerReader::readCondition(const Json& condition,
                                                                              const std::string& path) {
    if (!condition.is_object() || !condition.contains("param") || !condition["param"].is_string())
        return fail(path, "expected {\"param\": name, ...}");
    const std::string name = condition["param"].get<std::string>();
    // The hash finds one candidate; comparing the name as well refuses an undeclared name that
    // happens to share a declared one's hash.
    const std::optional<std::size_t> parameter = controller_.findParameter(animatorHash(name));
    if (!parameter || controller_.parameters_[*parameter].name != name)
        return fail(path + ".param", "no parameter named \"" + name + "\"");
    const Controller::ParameterType type = controller_.parameters_[*parameter].type;

    struct Form {
        const char* member;
        Controller::Test test;
        Controller::ParameterType needs;
    };
    // Table order decides when a condition holds several tests: {"param": "hp", "greater": 1,
    // "less": 5} on an int yields Greater 1, and less is not looked at.
    static constexpr Form forms[] = {
        {"is", Controller::Test::Is, Controller::ParameterType::Bool},
        {"equals", Controller::Test::Equals, Controller::ParameterType::Int},
        {"greater", Controller::Test::Greater, Controller::ParameterType::Int},
        {"less", Controller::Test::Less, Controller::ParameterType::Int},
        {"trigger", Controller::Test::Trigger, Controller::ParameterType::Trigger},
    };
    for (const Form& form : forms) {
        if (!condition.contains(form.member))
            continue;
        const std::string memberPath = path + "." + form.member;
        // The type is tested before the value, so "is" on an int parameter reports the mismatch
        // rather than a bad value.
        if (type != form.needs)
            return fail(memberPath, "parameter \"" + name + "\" is a " + typeName(type));
        const Json& value = condition[form.member];
        // The number stored with the test: "greater": 3 gives 3, "is": false gives 0, and a
        // trigger gives 1 because only true is accepted for it.
        int compared = 0;
        if (form.needs == Controller::ParameterType::Int) {
            if (!readInt(value, compared))
                return fail(memberPath, "expected an integer");
        } else if (!value.is_boolean() || (form.test == Controller::Test::Trigger && !value.get<bool>())) {
            return fail(memberPath,
                        form.test == Controller::Test::Trigger ? "expected true" : "expected true or false");
        } else {
            compared = value.get<bool>() ? 1 : 0;
        }
        return Controller::Condition{*parameter, form.test, compared};
    }
    return fail(path, "expected one of is, equals, greater, less or trigger");
}

} // namespace platform
