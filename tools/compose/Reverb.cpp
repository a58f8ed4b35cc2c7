#include "Reverb.h"

#include "BeatGrid.h"

#include <array>

namespace compose {
namespace {

// A damped feedback comb filter, the body of the reverb.
class Comb {
  public:
    Comb(std::size_t length, double feedback) : line_(length, 0.0f), feedback_(feedback) {}
    float process(float x) {
        float out = line_[index_];
        filtered_ = out * 0.7f + filtered_ * 0.3f;
        line_[index_] = x + static_cast<float>(filtered_ * feedback_);
        index_ = (index_ + 1) % line_.size();
        return out;
    }

  private:
    std::vector<float> line_;
    double feedback_;
    float filtered_ = 0.0f;
    std::size_t index_ = 0;
};

// An all-pass diffuser that smears the echoes into a tail.
class AllPass {
  public:
    explicit AllPass(std::size_t length) : line_(length, 0.0f) {}
    float process(float x) {
        float delayed = line_[index_];
        line_[index_] = x + delayed * 0.5f;
        index_ = (index_ + 1) % line_.size();
        return delayed - x;
    }

  private:
    std::vector<float> line_;
    std::size_t index_ = 0;
};

// The delay lengths were tuned as frames at 44.1 kHz; they keep their length in time at any rate.
std::size_t frames(std::size_t at44k) {
    return static_cast<std::size_t>(at44k * static_cast<double>(SAMPLE_RATE) / 44100.0 + 0.5);
}

void channel(const std::vector<float>& in, std::vector<float>& out, std::size_t spread, double size) {
    double feedback = 0.7 + 0.25 * size;
    std::array<Comb, 4> combs{Comb(frames(1116 + spread), feedback), Comb(frames(1188 + spread), feedback),
                              Comb(frames(1277 + spread), feedback), Comb(frames(1356 + spread), feedback)};
    std::array<AllPass, 2> diffusers{AllPass(frames(556 + spread)), AllPass(frames(441 + spread))};
    for (std::size_t i = 0; i < in.size(); ++i) {
        float sum = 0;
        for (auto& comb : combs)
            sum += comb.process(in[i] * 0.25f);
        for (auto& diffuser : diffusers)
            sum = diffuser.process(sum);
        out[i] = sum;
    }
}

} // namespace

StereoBuffer reverberate(const StereoBuffer& dry, double size) {
    StereoBuffer wet(dry.frames());
    channel(dry.left, wet.left, 0, size);
    channel(dry.right, wet.right, 23, size);
    return wet;
}

} // namespace compose
