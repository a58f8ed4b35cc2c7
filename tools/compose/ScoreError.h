#pragma once
// A mistake in a score file, told in words its author can act on.
#include <stdexcept>
#include <string>

namespace compose {

// Raised while reading a score; caught at the edge (readScore) and turned into an error value.
class ScoreError : public std::runtime_error {
  public:
    explicit ScoreError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace compose
