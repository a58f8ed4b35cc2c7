#pragma once
// An animation controller read from its JSON file: parameters, states that
// play frame sequences, and the transitions between them. Immutable once
// loaded, so many animators share one.
#include "platform/core/Math.h"
#include "platform/core/Result.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AnimatorController {
  public:
    enum class ParameterType { Bool, Int, Trigger };
    struct Parameter {
        std::string name;
        int hash;
        ParameterType type;
    };
    // Calls the operation `call` of the animated object at `time` seconds into each pass.
    struct Event {
        float time;
        std::string call;
    };
    struct State {
        std::string name;
        std::vector<std::string> frames;
        float fps;
        bool loop;
        std::vector<Event> events; // by time
        std::vector<std::string> behaviours;
        std::optional<Vec2> pivot;
        // Seconds of one pass at playback speed 1.
        float length() const { return static_cast<float>(frames.size()) / fps; }
    };
    enum class Test { Is, Equals, Greater, Less, Trigger };
    struct Condition {
        std::size_t parameter; // index into parameters()
        Test test;
        int value; // the bool (0/1) or int compared with
    };
    // `from` is empty for "any state".
    struct Transition {
        std::optional<std::size_t> from;
        std::size_t to;
        std::vector<Condition> when;
        std::optional<float> exitTime;
    };

    // Reads the controller file at path; fails naming the file and the member.
    static Result<std::shared_ptr<const AnimatorController>> load(const std::string& path);
    // Reads controller JSON text; source names it in errors.
    static Result<std::shared_ptr<const AnimatorController>> parse(std::string_view text,
                                                                   std::string_view source);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    // Index of the state every animator begins in.
    std::size_t entry() const { return entry_; }
    // Index of the parameter with that name hash, if any.
    std::optional<std::size_t> findParameter(int hash) const;

  private:
    friend class AnimatorControllerReader;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::size_t entry_ = 0;
};

} // namespace platform
