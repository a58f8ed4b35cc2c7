#pragma once
// Second-order filter (the usual cookbook shapes), the building block of every synthesised sound.
#include "BeatGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace compose {

// A biquad filter in direct form I; retune it at any time without clicks from state loss.
class Biquad {
  public:
    // Low-pass at `hz` with quality `q`.
    void lowPass(double hz, double q = 0.707) { design(hz, q, Shape::Low); }
    // High-pass at `hz` with quality `q`.
    void highPass(double hz, double q = 0.707) { design(hz, q, Shape::High); }
    // Band-pass at `hz` with quality `q`, unity gain at the centre.
    void bandPass(double hz, double q) { design(hz, q, Shape::Band); }

    // Filters one sample.
    float process(float x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

  private:
    enum class Shape { Low, High, Band };

    void design(double hz, double q, Shape shape) {
        double w = 2.0 * std::numbers::pi * std::clamp(hz, 10.0, SAMPLE_RATE * 0.45) / SAMPLE_RATE;
        double alpha = std::sin(w) / (2.0 * q);
        double c = std::cos(w);
        double a0 = 1.0 + alpha;
        switch (shape) {
        case Shape::Low:
            b0_ = b2_ = (1.0 - c) / 2.0 / a0;
            b1_ = (1.0 - c) / a0;
            break;
        case Shape::High:
            b0_ = b2_ = (1.0 + c) / 2.0 / a0;
            b1_ = -(1.0 + c) / a0;
            break;
        case Shape::Band:
            b0_ = alpha / a0;
            b1_ = 0.0;
            b2_ = -alpha / a0;
            break;
        }
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace compose
