/*
 * Finds local maxima in each band curve and writes them as curves that step between peak and mute
 * keys. Init sizes the per-band lists, detection fills one band's curve and count, and the totals
 * are then derived from those results. Init leaves the totals as they were until a rebuild.
 */
#include "analysis/SO_Peaks.h"

#include "analysis/ConstantKey.h"
#include "analysis/SO_Utilities.h"
#include "platform/core/Log.h"

#include <numeric>

void SO_Peaks::Init(std::shared_ptr<SO_Bands> bands) {
    bandsData = std::move(bands);
    const std::size_t count = bandsData ? bandsData->bands.size() : 0;
    enables.assign(count, true);
    minPeakValues.assign(count, DEFAULT_MIN_PEAK_VALUE);
    peaks.assign(count, KeyCurve{});
    countPeaks.assign(count, 0);
}

void SO_Peaks::DetectPeaksForBand(int i) {
    if (!bandsData) {
        platform::Log::problem("You need to call Init method first");
        return;
    }
    const auto index = static_cast<std::size_t>(i);
    // The lists are public and can differ in size, so the index is checked against each one used
    // below.
    if (i < 0 || index >= bandsData->bands.size() || index >= peaks.size() || index >= minPeakValues.size() ||
        index >= countPeaks.size())
        return;
    const KeyCurve& band = bandsData->bands[index];
    const float threshold = minPeakValues[index];
    KeyCurve& curve = peaks[index];
    curve.Clear();
    curve.AddKey(ConstantKey::NewMuteKey(0.0f));
    bool inPeak = false;
    bool lastUp = false;
    int count = 0;
    for (int k = 1; k < band.length(); ++k) {
        const bool up = band[k].value > band[k - 1].value;
        // The previous key is a peak if the curve rose into it and does not rise out of it. For
        // 0.1, 0.5, 0.5, 0.2 at threshold 0.2 the peak is the first 0.5 and the mute falls on the
        // second. The first and last keys can never be peaks.
        if (!up && lastUp && band[k - 1].value > threshold) {
            curve.AddKey(ConstantKey::NewPeakKey(band[k - 1].time));
            inPeak = true;
            ++count;
        } else if (inPeak) {
            curve.AddKey(ConstantKey::NewMuteKey(band[k - 1].time));
            inPeak = false;
        }
        lastUp = up;
    }
    countPeaks[index] = count;
    if (band.length() > 0)
        curve.AddKey(ConstantKey::NewMuteKey(band[band.length() - 1].time));
}

void SO_Peaks::CountTotalPeaks() {
    totalPeaks = std::accumulate(countPeaks.begin(), countPeaks.end(), 0);
}

void SO_Peaks::FindBandWithMostPeaks() {
    bandWithMostPeaks = 0;
    int most = peaks.empty() ? 0 : peaks[0].length();
    for (std::size_t i = 1; i < peaks.size(); ++i) {
        // The strict comparison leaves a tie with the lower band.
        if (most < peaks[i].length()) {
            most = peaks[i].length();
            bandWithMostPeaks = static_cast<int>(i);
        }
    }
    mostPeaksInABand = most / 2;
}

void SO_Peaks::finishRebuild() {
    CountTotalPeaks();
    FindBandWithMostPeaks();
    SO_Utilities::Save(name);
}

void SO_Peaks::Invalidate() {
    for (std::size_t i = 0; i < peaks.size(); ++i)
        DetectPeaksForBand(static_cast<int>(i));
    // Runs after the loop, as the totals read every band's result; this also saves once instead of
    // per band.
    finishRebuild();
}

void SO_Peaks::OnChangeMinPeakValueOfBand(int i) {
    DetectPeaksForBand(i);
    finishRebuild();
}
