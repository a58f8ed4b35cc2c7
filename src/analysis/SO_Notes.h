#pragma once
// The third analysis stage's data asset: note times at a tempo, built from the
// peaks of a base band with the other bands' peaks merged in one beat apart.
#include "analysis/KeyCurve.h"
#include "analysis/SO_Peaks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class SO_Notes {
  public:
    static constexpr int MIN_BPM = 30;
    static constexpr int MAX_BPM = 300;

    // Asset name, also its file name.
    std::string name;
    // Source of the peak curves.
    std::shared_ptr<SO_Peaks> peaksData;
    // Note times in seconds of song time, ascending.
    std::vector<float> notes;
    // Band whose peaks form the backbone.
    int baseBand = 2;
    int bpm = 90;
    // Fill gaps with notes one beat apart.
    bool fillTheGap = false;
    // One beat in seconds, 60 / bpm, set by every rebuild.
    float minInterval = 1.0f;
    // Reset by every rebuild; kept in the stored form.
    float avgInterval = 0.0f;
    // 1 from each note for half a beat, else 0; built by CalculateGraph.
    std::optional<KeyCurve> notesGraph;

    // Binds the asset to a peak asset and empties the notes.
    void Init(std::shared_ptr<SO_Peaks> peaks);
    // Rebuilds minInterval and the notes from the current settings, then saves.
    void OnChangeBpm();
    void Invalidate() { OnChangeBpm(); }
    // The times of every key of `peakCurve` valued at least 1, ascending.
    static void FilterAndSortPeaks(const KeyCurve& peakCurve, std::vector<float>& out);
    void FillTheGap() { FillTheGapByMinInterval(); }
    // Inserts notes one beat apart into every gap of more than two beats (from 0 before the first note).
    void FillTheGapByMinInterval();
    void CalculateGraph();
    const KeyCurve& GetCalculatedGraph() const;
    float GetMinInterval() const { return minInterval; }

  private:
    void mergeBand(const std::vector<float>& times);
};
