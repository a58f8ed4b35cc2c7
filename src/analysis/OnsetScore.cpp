#include "analysis/OnsetScore.h"

#include <cmath>

// On a line, taking the earliest possible partner for each onset in time order
// gives the largest one-to-one matching.
OnsetScore ScoreOnsets(const std::vector<double>& detected, const std::vector<double>& reference,
                       double tolerance) {
    OnsetScore score{.detected = static_cast<int>(detected.size()),
                     .reference = static_cast<int>(reference.size())};
    double errors = 0.0;
    std::size_t d = 0, r = 0;
    while (d < detected.size() && r < reference.size()) {
        const double error = detected[d] - reference[r];
        if (std::abs(error) <= tolerance) {
            ++score.matched;
            errors += error;
            ++d;
            ++r;
        } else if (error < 0.0) {
            ++d;
        } else {
            ++r;
        }
    }
    if (score.matched > 0)
        score.meanError = errors / score.matched;
    return score;
}
