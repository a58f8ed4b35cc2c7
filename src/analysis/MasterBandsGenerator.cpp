#include "analysis/MasterBandsGenerator.h"

#include "analysis/SO_Utilities.h"
#include "platform/engine/Engine.h"

void MasterBandsGenerator::start() {
    extractor = std::make_unique<SpectrumExtractor>();
    extractor->Init(audioSource);
    if (outputFile) {
        const platform::AudioSource* source = audioSource.get();
        const auto& clip = source ? source->clip : nullptr;
        outputFile->Init(clip ? clip->name : std::string(), clip ? clip->length() : 0.0f,
                         SpectrumExtractor::NUM_BANDS, smooth);
    }
    engine().time().targetFrameRate = 60;
}

void MasterBandsGenerator::update() {
    const auto& bands = extractor->SampleCurrentBands();
    if (SpectrumVisualizer* shown = visualizer.get())
        shown->Show(bands);
    platform::AudioSource* source = audioSource.get();
    if (!outputFile || !source)
        return;
    const int keys = outputFile->bands.empty() ? 0 : outputFile->bands[0].length();
    outputFile->Add(source->time(), bands);
    changed_ = changed_ || (!outputFile->bands.empty() && outputFile->bands[0].length() != keys);
    if (source->isPlaying() || outputFile->encodingProgress <= 0.99f)
        return;
    // The save repeats on every frame after the end. Once nothing new has been
    // added it would smooth and copy the same curves again (over a
    // millisecond for a long song with smoothing on), so it only logs.
    if (!changed_) {
        SO_Utilities::Save(outputFile->name);
        return;
    }
    outputFile->Save();
    changed_ = false;
    if (onRecorded)
        onRecorded(*outputFile);
}
