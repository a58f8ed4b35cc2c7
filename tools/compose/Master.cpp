/*
 * Measures and sets the levels of finished tracks in place. Decibel targets are compared with a
 * measured level and turned into linear gains; `master` adds a limiter shared by its tracks, while
 * `levelLoudness` applies one plain gain to a whole group. The remaining functions shape a single
 * track: its peak, its closing fade and its loop point.
 */
#include "Master.h"

#include "BeatGrid.h"
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace compose {
namespace {

double toDb(double x) {
    // The floor keeps silence at -180 dB, so gains worked out from it stay finite.
    return 20.0 * std::log10(std::max(x, 1e-9));
}
double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

} // namespace

double rmsDb(const StereoBuffer& track) {
    double sum = 0;
    for (std::size_t i = 0; i < track.frames(); ++i)
        sum += track.left[i] * track.left[i] + track.right[i] * track.right[i];
    // The mean runs over both channels together, hence twice the frame count; the minimum of 1
    // avoids dividing by zero on an empty track.
    return toDb(std::sqrt(sum / std::max<std::size_t>(1, 2 * track.frames())));
}

double peakDb(const StereoBuffer& track) {
    float peak = 0;
    for (std::size_t i = 0; i < track.frames(); ++i)
        peak = std::max({peak, std::abs(track.left[i]), std::abs(track.right[i])});
    return toDb(peak);
}

// The first track's length is used to index all of them. With no tracks or no frames nothing is
// changed.
void master(const std::vector<MasteredTrack>& tracks, double ceilingDb) {
    if (tracks.empty() || tracks.front().track->frames() == 0)
        return;
    const std::size_t n = tracks.front().track->frames();
    const double ceiling = fromDb(ceilingDb);
    // Limiting lowers the RMS a little, so level, limit and level again to land on the targets.
    for (int pass = 0; pass < 3; ++pass) {
        // Measured afresh each pass, because the pass before has overwritten the samples. A track
        // at -20 dB with a target of -14 gets +6 dB, about twice the amplitude.
        std::vector<double> gains;
        for (const auto& t : tracks)
            gains.push_back(fromDb(t.rmsDb - rmsDb(*t.track)));
        std::vector<double> g(n);
        for (std::size_t i = 0; i < n; ++i) {
            double sumLeft = 0, sumRight = 0, loudest = 0;
            for (std::size_t k = 0; k < tracks.size(); ++k) {
                double left = tracks[k].track->left[i] * gains[k],
                       right = tracks[k].track->right[i] * gains[k];
                sumLeft += left;
                sumRight += right;
                loudest = std::max({loudest, std::abs(left), std::abs(right)});
            }
            // The sum alone is not enough: tracks at 0.9 and -0.9 cancel to 0, yet each still has
            // to fit under the ceiling when played alone.
            double peak = std::max({loudest, std::abs(sumLeft), std::abs(sumRight)});
            g[i] = peak > ceiling ? ceiling / peak : 1.0;
        }
        // The gain curve falls ahead of a peak over 5 ms and recovers over 80 ms, so it never clicks;
        // taking the minimum keeps every sample at or under the ceiling.
        const double attack = 1.0 / (0.005 * SAMPLE_RATE), recovery = 1.0 / (0.08 * SAMPLE_RATE);
        // Runs backwards from the second-last frame, so each gain can prepare for the one after
        // it; the forward loop then limits how fast the gain rises again.
        for (std::size_t i = n - 1; i-- > 0;)
            g[i] = std::min(g[i], g[i + 1] + attack);
        for (std::size_t i = 1; i < n; ++i)
            g[i] = std::min(g[i], g[i - 1] + recovery);
        bool settled = true;
        for (std::size_t k = 0; k < tracks.size(); ++k) {
            StereoBuffer& track = *tracks[k].track;
            for (std::size_t i = 0; i < n; ++i) {
                track.left[i] = static_cast<float>(track.left[i] * gains[k] * g[i]);
                track.right[i] = static_cast<float>(track.right[i] * gains[k] * g[i]);
            }
            // Within 0.2 dB of every target counts as done; otherwise another pass follows, up to
            // three.
            settled = settled && std::abs(rmsDb(track) - tracks[k].rmsDb) < 0.2;
        }
        if (settled)
            break;
    }
}

void levelLoudness(const std::vector<StereoBuffer*>& tracks, double lufs, double truePeakCeilingDb) {
    if (tracks.empty())
        return;
    StereoBuffer sum(tracks.front()->frames());
    for (const StereoBuffer* track : tracks)
        sum.mix(*track, 1.0f);
    const Loudness measured = measureLoudness(sum);
    // The smaller gain wins. For a target of -14 measured at -20, and a ceiling of -1 with the
    // peak at -3, loudness asks for 6 dB but the peak allows 2.
    double gainDb = std::min(lufs - measured.lufs, truePeakCeilingDb - measured.truePeakDb);
    auto gain = static_cast<float>(fromDb(gainDb));
    for (StereoBuffer* track : tracks)
        for (std::size_t i = 0; i < track->frames(); ++i) {
            track->left[i] *= gain;
            track->right[i] *= gain;
        }
}

void normalisePeak(StereoBuffer& track, double targetDb) {
    // A silent track gets a huge but finite gain, and its zeros stay zero.
    float gain = static_cast<float>(fromDb(targetDb - peakDb(track)));
    for (std::size_t i = 0; i < track.frames(); ++i) {
        track.left[i] *= gain;
        track.right[i] *= gain;
    }
}

void fadeOut(StereoBuffer& track, std::size_t fromFrame) {
    const std::size_t n = track.frames();
    for (std::size_t i = fromFrame; i < n; ++i) {
        float g = static_cast<float>(n - i) / static_cast<float>(n - fromFrame);
        // Squaring the ramp makes the fade drop faster at first: halfway through, the gain is
        // 0.25.
        track.left[i] *= g * g;
        track.right[i] *= g * g;
    }
}

void foldLoop(StereoBuffer& track, std::size_t loopFrames) {
    // `loopFrames` must be above zero. A tail longer than the loop wraps repeatedly: with 100 loop
    // frames, frame 250 lands on frame 50. A track shorter than the loop is padded with silence by
    // the resize.
    for (std::size_t i = loopFrames; i < track.frames(); ++i) {
        track.left[i % loopFrames] += track.left[i];
        track.right[i % loopFrames] += track.right[i];
    }
    track.left.resize(loopFrames);
    track.right.resize(loopFrames);
}

} // namespace compose
