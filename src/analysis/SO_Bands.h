#pragma once
// The first analysis stage's data asset: 12 band energies recorded over a
// song's time, and a smoothed version whose falling stretches are limited.
#include "analysis/KeyCurve.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class SO_Bands {
  public:
    static constexpr float MIN_INIT_SPEED = -0.4f;
    static constexpr float MAX_INIT_SPEED = -0.001f;
    static constexpr float MIN_ACCELERATOR = 1.0f;
    static constexpr float MAX_ACCELERATOR = 2.0f;

    // Asset name, also its file name.
    std::string name;
    // Name of the recorded song track.
    std::string audioSourceName;
    // Length of the recorded track in seconds.
    float originalDuration = 0.0f;
    // Share of the track recorded so far, 0 to 1.
    float encodingProgress = 0.0f;
    // What the later stages read: a copy of the recorded or of the smoothed curves.
    std::vector<KeyCurve> bands;
    // Whether `bands` holds the smoothed curves.
    bool smooth = false;
    // Allowed change per key while a band falls; outside its settable range on purpose
    // for a new asset (the range binds values set by hand).
    float initSpeed = 0.05f;
    // Factor on the allowed change after each limited key.
    float accelerator = 1.2f;
    // The recorded curves; absent in assets of the first form (see UpgradeV2).
    std::optional<std::vector<KeyCurve>> originalBands;
    std::optional<std::vector<KeyCurve>> smoothedBands;

    // Starts an empty recording of a track.
    void Init(const std::string& trackName, float trackLength, int numBands, bool smoothBands);
    // Appends one sample of every band at a playback time.
    void Add(float time, std::span<const float> values);
    void SmoothenBands();
    // The fall limiter from `before` into `after`.
    void SmoothenSingleBand(const KeyCurve& before, KeyCurve& after) const;
    void UseOriginalBands();
    void UseSmoothedBands();
    // Makes `to` a key-by-key copy of `from`.
    static void Copy(const KeyCurve& from, KeyCurve& to);
    // Applies `smooth` (smoothing anew when on) and saves.
    void OnChangeSmoothSettings();
    void Save();
    // True when both curve sets match `bands`; otherwise logs what does not.
    bool DoubleBandsReady() const;
    // Turns an asset that holds only `bands` into the current form.
    void UpgradeV2();
};
