#pragma once
// Turns parsed controller JSON into an AnimatorController, checking every
// member and every name a transition refers to.
#include "platform/animation/AnimatorController.h"
#include "platform/json/JsonText.h"

#include <string>

namespace platform {

class AnimatorControllerReader {
  public:
    // Reads the document; errors start with source and name the member path.
    static Result<std::shared_ptr<const AnimatorController>> read(const Json& document,
                                                                  std::string_view source);

  private:
    explicit AnimatorControllerReader(std::string_view source) : source_(source) {}

    Status readParameters(const Json& parameters);
    Status readStates(const Json& states);
    Status readState(const std::string& name, const Json& state);
    Status readTransitions(const Json& transitions);
    Result<AnimatorController::Condition> readCondition(const Json& condition, const std::string& path);
    Result<std::size_t> stateIndex(const Json& name, const std::string& path) const;
    Error fail(const std::string& path, const std::string& what) const;

    std::string source_;
    AnimatorController controller_;
};

} // namespace platform
