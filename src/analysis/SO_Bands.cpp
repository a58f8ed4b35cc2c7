/*
 * Records band curves over time and derives a fall-limited copy of them. Add writes each sample to
 * both the working curves and the recorded ones; the smoothed set is only rebuilt from the
 * recorded set when settings are applied. Applying them overwrites the working curves with one of
 * the two sets, so switching smoothing on and off loses no recorded data.
 */
#include "analysis/SO_Bands.h"

#include "analysis/SO_Utilities.h"
#include "analysis/SpectrumExtractor.h"
#include "platform/core/Log.h"

#include <algorithm>

void SO_Bands::Init(const std::string& trackName, float trackLength, int numBands, bool smoothBands) {
    audioSourceName = trackName;
    originalDuration = trackLength;
    encodingProgress = 0.0f;
    smooth = smoothBands;
    // A negative band count becomes zero, since the cast to an unsigned size would otherwise give
    // a huge one.
    const auto count = static_cast<std::size_t>(std::max(numBands, 0));
    bands.assign(count, KeyCurve{});
    originalBands.emplace(count);
    smoothedBands.emplace(count);
}

void SO_Bands::Add(float time, std::span<const float> values) {
    if (!originalBands)
        originalBands.emplace(bands.size());
    // The shortest of the three sizes wins, so surplus values are ignored and missing ones leave
    // their bands without a key.
    const std::size_t count = std::min({values.size(), bands.size(), originalBands->size()});
    for (std::size_t i = 0; i < count; ++i) {
        const CurveKey key{.time = time, .value = values[i]};
        (*originalBands)[i].AddKey(key);
        bands[i].AddKey(key);
    }
    // Progress never falls during a recording, even if an earlier time comes in: 30 s of a 120 s
    // track gives 0.25, and a later sample at 20 s keeps it.
    if (originalDuration > 0.0f)
        encodingProgress = std::clamp(std::max(encodingProgress, time / originalDuration), 0.0f, 1.0f);
}

// The two curves must be distinct, because the output is cleared before the input is read. With
// initSpeed -0.1 and accelerator 1.2, values 0.5, 0.2, 0.2, 0.2 become 0.5, 0.4, 0.28, 0.2: the
// allowed drop grows from 0.1 to 0.12 to 0.144, and the last key lies within it. Only a rise
// resets the step.
void SO_Bands::SmoothenSingleBand(const KeyCurve& before, KeyCurve& after) const {
    after.Clear();
    if (before.length() == 0)
        return;
    after.AddKey(before[0]);
    float step = initSpeed;
    float prev = before[0].value;
    for (int i = 1; i < before.length(); ++i) {
        const CurveKey& key = before[i];
        if (prev < key.value) {
            after.AddKey(key);
            step = initSpeed;
            prev = key.value;
        } else if (prev + step < key.value) {
            after.AddKey(key);
            prev = key.value;
        } else {
            prev += step;
            after.AddKey(CurveKey{.time = key.time, .value = prev});
            step *= accelerator;
        }
    }
}

void SO_Bands::SmoothenBands() {
    if (!originalBands)
        return;
    if (!smoothedBands)
        smoothedBands.emplace();
    smoothedBands->resize(originalBands->size());
    for (std::size_t i = 0; i < originalBands->size(); ++i)
        SmoothenSingleBand((*originalBands)[i], (*smoothedBands)[i]);
}

namespace {
void copyAll(const std::optional<std::vector<KeyCurve>>& from, std::vector<KeyCurve>& to) {
    if (!from)
        return;
    to.resize(from->size());
    for (std::size_t i = 0; i < from->size(); ++i)
        SO_Bands::Copy((*from)[i], to[i]);
}
} // namespace

void SO_Bands::UseOriginalBands() {
    copyAll(originalBands, bands);
}

void SO_Bands::UseSmoothedBands() {
    copyAll(smoothedBands, bands);
}

void SO_Bands::Copy(const KeyCurve& from, KeyCurve& to) {
    // Clearing the target would empty the source if both were the same curve.
    if (&from == &to)
        return;
    to.Clear();
    for (const CurveKey& key : from.keys())
        to.AddKey(key);
}

// Smoothing must run before the copy, or the working curves would get the result of the previous
// settings. Direct edits to them are replaced whenever the chosen set exists.
void SO_Bands::OnChangeSmoothSettings() {
    if (smooth) {
        SmoothenBands();
        UseSmoothedBands();
    } else {
        UseOriginalBands();
    }
    SO_Utilities::Save(name);
}

void SO_Bands::Save() {
    OnChangeSmoothSettings();
}

bool SO_Bands::DoubleBandsReady() const {
    const int bandsKeys = bands.empty() ? 0 : bands[0].length();
    const auto firstLength = [](const std::optional<std::vector<KeyCurve>>& set) {
        // -1 can never equal a key count, so an absent or empty set fails the comparison.
        return set && !set->empty() ? (*set)[0].length() : -1;
    };
    const bool checks[] = {
        originalBands.has_value(),
        originalBands && originalBands->size() == SpectrumExtractor::NUM_BANDS,
        !bands.empty() && firstLength(originalBands) == bandsKeys,
        smoothedBands.has_value(),
        smoothedBands && smoothedBands->size() == SpectrumExtractor::NUM_BANDS,
        !bands.empty() && firstLength(smoothedBands) == bandsKeys,
        bandsKeys > 0,
    };
    if (std::all_of(std::begin(checks), std::end(checks), [](bool c) { return c; }))
        return true;
    // The labels must stay in the order of the checks, as both are read with the same index.
    const char* labels[] = {
        "originalBands != null ? ",
        "originalBands.Length == SpectrumExtractor.NUM_BANDS ? ",
        "originalBands[0].length == bands[0].length ? ",
        "smoothedBands != null  ? ",
        "smoothedBands.Length == SpectrumExtractor.NUM_BANDS ? ",
        "smoothedBands[0].length == bands[0].length ? ",
        "bands[0].length > 0 ? ",
    };
    for (std::size_t i = 0; i < std::size(labels); ++i)
        platform::Log::line(std::string(labels[i]) + (checks[i] ? "True" : "False"));
    return false;
}

// Meant for assets without a recorded set: it takes the current working curves as the recording,
// so running it while they are smoothed would replace the raw data with the smoothed.
void SO_Bands::UpgradeV2() {
    originalBands.emplace(bands.size());
    smoothedBands.emplace(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        Copy(bands[i], (*originalBands)[i]);
        Copy(bands[i], (*smoothedBands)[i]);
    }
    OnChangeSmoothSettings();
}
