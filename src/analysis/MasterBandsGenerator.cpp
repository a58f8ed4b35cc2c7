#include "analysis/MasterBandsGenerator.h"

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
    outputFile->Add(source->time(), bands);
    if (source->isPlaying())
        return;
    if (outputFile->encodingProgress > 0.99f) {
        outputFile->Save();
        if (!recorded_ && onRecorded)
            onRecorded(*outputFile);
        recorded_ = true;
    }
}
