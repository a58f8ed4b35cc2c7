/*
 * Fills one flag per band each frame, either by comparing the live spectrum with thresholds or by
 * evaluating stored curves at the song's time, and passes the flags on for display. Live mode uses
 * the objects that start() creates, so start() must run before the first update.
 */
#include "analysis/MasterPeaksVisualizer.h"

#include "platform/engine/Engine.h"

void MasterPeaksVisualizer::start() {
    extractor = std::make_unique<SpectrumExtractor>();
    extractor->Init(audioSource);
    detector = std::make_unique<PeakDetector>();
    arePeaks = {};
    peakValues = {};
    engine().time().targetFrameRate = 60;
}

void MasterPeaksVisualizer::update() {
    const platform::AudioSource* source = audioSource.get();
    if (!inputFile || !source)
        return;
    const std::size_t bands = inputFile->minPeakValues.size();
    if (realTime) {
        // Rebuilt each frame, so a changed asset takes effect at once; a band the asset does not
        // cover counts as disabled.
        for (std::size_t i = 0; i < peakValues.size(); ++i) {
            const bool enabled = i < inputFile->enables.size() && inputFile->enables[i];
            peakValues[i] = enabled && i < bands ? inputFile->minPeakValues[i] : 1.0f;
        }
        arePeaks = detector->ArePeaks(extractor->SampleCurrentBands(), &peakValues);
    } else {
        const float time = source->time();
        // A curve above 0 counts as a peak, and a band without a curve stays false.
        for (std::size_t i = 0; i < arePeaks.size(); ++i)
            arePeaks[i] = i < inputFile->peaks.size() && inputFile->peaks[i].Evaluate(time) > 0.0f;
    }
    if (PeakVisualizer* shown = visualizer.get())
        shown->Show(arePeaks, inputFile->minPeakValues);
}
