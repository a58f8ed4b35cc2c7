#pragma once
// The second analysis stage's data asset: per band, the local maxima of the
// recorded energy that rise above the band's threshold, as step curves.
#include "analysis/KeyCurve.h"
#include "analysis/SO_Bands.h"

#include <memory>
#include <string>
#include <vector>

class SO_Peaks {
  public:
    static constexpr float DEFAULT_MIN_PEAK_VALUE = 0.2f;

    // Asset name, also its file name.
    std::string name;
    // Source of the band curves (its `bands`).
    std::shared_ptr<SO_Bands> bandsData;
    // Band switched on; read only by the live peak display.
    std::vector<bool> enables;
    // Threshold a peak must exceed, 0 to 1.
    std::vector<float> minPeakValues;
    // 1 from a peak's time to the next band key's time, else 0.
    std::vector<KeyCurve> peaks;
    std::vector<int> countPeaks;
    int totalPeaks = 0;
    // Half the key count of the fullest peak curve.
    int mostPeaksInABand = 0;
    int bandWithMostPeaks = 0;

    // Binds the asset to a band asset with every band enabled at the default threshold.
    void Init(std::shared_ptr<SO_Bands> bands);
    // Rebuilds the peak curve and the count of band i.
    void DetectPeaksForBand(int i);
    void CountTotalPeaks();
    void FindBandWithMostPeaks();
    // Rebuilds every band, the totals, and saves.
    void Invalidate();
    // Rebuilds band i only, the totals, and saves.
    void OnChangeMinPeakValueOfBand(int i);
    int GetTotalPeaks() const { return totalPeaks; }
    int GetBandWithMostPeaks() const { return bandWithMostPeaks; }
    int GetMostPeaksInABand() const { return mostPeaksInABand; }

  private:
    void finishRebuild();
};
