#include "platform/audio/Resampler.h"

#include <algorithm>

#include <soxr.h>

#include <stdexcept>

namespace platform {

Resampler::Resampler(int channels, int fromRate, int toRate)
    : channels_(channels), fromRate_(fromRate), toRate_(toRate) {
    if (fromRate == toRate)
        return;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_error_t error = nullptr;
    soxr_ = soxr_create(fromRate, toRate, static_cast<unsigned>(channels), &error, &io, &quality, nullptr);
    // Only out-of-memory or rates the file checks already refused make this fail.
    if (!soxr_)
        throw std::runtime_error(std::string("resampler: ") + (error ? error : "cannot start"));
}

Resampler::~Resampler() {
    if (soxr_)
        soxr_delete(soxr_);
}

long Resampler::outputFrames(long inputFrames, int fromRate, int toRate) {
    return static_cast<long>(static_cast<long long>(inputFrames) * toRate / fromRate);
}

void Resampler::process(const float* in, long frames, std::vector<float>& out) {
    if (frames <= 0)
        return;
    if (!soxr_) {
        out.insert(out.end(), in, in + frames * channels_);
        return;
    }
    // The filter copies all it is given into a buffer of its own first: a whole song given at once
    // would be a second copy of it.
    constexpr long MOST_FRAMES = 16384;
    for (long from = 0; from < frames; from += MOST_FRAMES)
        run(in + from * channels_, std::min(MOST_FRAMES, frames - from), out);
}

void Resampler::finish(std::vector<float>& out) {
    if (!soxr_)
        return;
    run(nullptr, 0, out);
    soxr_clear(soxr_);
}

void Resampler::run(const float* in, long frames, std::vector<float>& out) {
    // A null input asks the filter to drain; it gives its tail in several calls.
    std::size_t room = static_cast<std::size_t>(outputFrames(frames)) + 1024;
    for (;;) {
        const std::size_t start = out.size();
        out.resize(start + room * static_cast<std::size_t>(channels_));
        std::size_t used = 0;
        std::size_t made = 0;
        soxr_process(soxr_, in, static_cast<std::size_t>(frames), &used, out.data() + start, room, &made);
        out.resize(start + made * static_cast<std::size_t>(channels_));
        if (in) {
            in += used * static_cast<std::size_t>(channels_);
            frames -= static_cast<long>(used);
            if (frames <= 0 && made < room)
                return;
        } else if (made == 0) {
            return;
        }
    }
}

} // namespace platform
