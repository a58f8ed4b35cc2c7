#pragma once
// How well detected onsets match known ones: each known onset may be matched
// by at most one detected onset within a tolerance (one-to-one, the usual rule
// of onset evaluations), then precision, recall and F-measure.
#include <vector>

struct OnsetScore {
    int matched = 0;
    int detected = 0;
    int reference = 0;
    // Mean signed error of the matched pairs (detected minus known), seconds.
    double meanError = 0.0;

    double precision() const { return detected > 0 ? static_cast<double>(matched) / detected : 0.0; }
    double recall() const { return reference > 0 ? static_cast<double>(matched) / reference : 0.0; }
    double fMeasure() const {
        const double p = precision(), r = recall();
        return p + r > 0.0 ? 2.0 * p * r / (p + r) : 0.0;
    }
};

// Scores ascending `detected` times against ascending `reference` times, both in seconds.
OnsetScore ScoreOnsets(const std::vector<double>& detected, const std::vector<double>& reference,
                       double tolerance);
