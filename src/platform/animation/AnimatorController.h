#pragma once
// An animation controller read from JSON: parameters, states playing frame
// sequences, transitions on parameter conditions, timed events and
// state-enter behaviours. Shared, read-only, between the Animators using it.
#include "platform/core/Math.h"
#include "platform/core/Result.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The type of a controller parameter.
enum class AnimatorParameterType { Bool, Int, Trigger };

// A named parameter of the controller.
struct AnimatorParameter {
    std::string name;
    int hash;
    AnimatorParameterType type;
};

// A call made when a state's playback passes `time` seconds.
struct AnimationEvent {
    float time;
    std::string call;
};

// A state: frames shown at a rate, with events and enter behaviours.
struct AnimatorState {
    std::string name;
    std::vector<std::string> frames;
    float fps = 12;
    bool loop = true;
    Vec2 pivot;
    std::vector<AnimationEvent> events;
    std::vector<std::string> behaviours;
    // Seconds of one pass at speed 1.
    float length() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0; }
};

// One condition of a transition.
struct AnimatorCondition {
    enum class Kind { Is, Equals, Greater, Less, Trigger };
    int parameter;
    Kind kind;
    int value;
};

// A transition between states.
struct AnimatorTransition {
    // Index of the source state; std::nullopt for any state.
    std::optional<int> from;
    int to;
    std::vector<AnimatorCondition> conditions;
    // Fraction of the source state that must have played first.
    std::optional<float> exitTime;
};

// The controller data.
class AnimatorController {
public:
    // Reads a controller file; a missing or malformed file is an error with the reason.
    static Result<std::shared_ptr<const AnimatorController>> load(const std::filesystem::path& path);
    // Reads a controller from JSON text; `origin` names it in error messages.
    static Result<std::shared_ptr<const AnimatorController>> parse(std::string_view json, std::string_view origin);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int entry = 0;

    // Index of a parameter by hash, or -1.
    int parameterIndex(int hash) const;
    // Index of a state by name, or -1.
    int stateIndex(std::string_view name) const;
};

} // namespace platform
