/*
 * Evaluates each stored curve at the song's current time and hands the values to the sliders.
 */
#include "analysis/MasterSOBandsVisualizer.h"

void MasterSOBandsVisualizer::update() {
    const platform::AudioSource* source = audioSource.get();
    if (!inputFile || !source)
        return;
    const float time = source->time();
    // Stops at the shorter list; bands without a curve keep their earlier value, initially 0.
    for (std::size_t i = 0; i < bands.size() && i < inputFile->bands.size(); ++i)
        bands[i] = inputFile->bands[i].Evaluate(time);
    if (SpectrumVisualizer* shown = visualizer.get())
        shown->Show(bands);
}
