// Fuzz target of the animation controller reader. Beyond "no crash, no
// sanitizer report" it checks what the animator relies on without looking:
// every index inside its list, every state with a positive, finite rate and
// its events in time order.
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_animator_controller: invariant broken: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Log::setEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto controller = platform::AnimatorController::parse(text, "fuzz");
    if (!controller) {
        require(!controller.error().empty(), "a failure says why");
        return 0;
    }
    const auto& c = **controller;
    const std::size_t states = c.states().size();
    require(states > 0 && c.entry() < states, "entry state exists");
    for (const auto& state : c.states()) {
        require(std::isfinite(state.fps) && state.fps > 0, "positive rate");
        require(std::isfinite(state.length()), "finite length");
        for (std::size_t i = 1; i < state.events.size(); ++i)
            require(state.events[i - 1].time <= state.events[i].time, "events by time");
    }
    for (const auto& transition : c.transitions()) {
        require(transition.to < states, "transition target exists");
        require(!transition.from || *transition.from < states, "transition source exists");
        for (const auto& condition : transition.when)
            require(condition.parameter < c.parameters().size(), "condition parameter exists");
    }
    for (const auto& parameter : c.parameters())
        require(c.findParameter(parameter.hash).has_value(), "parameters are found by hash");
    return 0;
}
