#include "analysis/OfflineAnalysis.h"

#include "analysis/SpectrumExtractor.h"
#include "platform/audio/AudioMixer.h"

platform::Status OfflineAnalysis::Check(const platform::AudioClip& clip, const std::string& file) {
    if (clip.frames() == 0 || clip.channels < 1)
        return platform::Error{file + ": holds no audio"};
    if (clip.length() > MAX_SECONDS)
        return platform::Error{file + ": audio longer than an hour"};
    return {};
}

std::shared_ptr<SO_Bands> OfflineAnalysis::RecordBands(std::shared_ptr<const platform::AudioClip> clip,
                                                       const std::string& song, bool smooth) {
    platform::AudioMixer mixer(platform::AudioBackend::Null);
    const int voice = mixer.createVoice();
    auto bands = std::make_shared<SO_Bands>();
    bands->name = BandsName(song);
    bands->Init(clip->name, clip->length(), SpectrumExtractor::NUM_BANDS, smooth);
    SpectrumExtractor extractor;
    extractor.Init(
        [&](std::span<float, SpectrumExtractor::NUM_SAMPLES> out) { mixer.voiceSpectrum(voice, out); });
    mixer.playVoice(voice, std::move(clip), 0.0, false, 1.0f);
    // The frame that starts the song samples it at 0; the last sample is the
    // frame that finds it finished, as the recorder in the game sees it.
    while (true) {
        bands->Add(static_cast<float>(mixer.voiceTime(voice)), extractor.SampleCurrentBands());
        if (!mixer.voicePlaying(voice))
            break;
        mixer.beginFrame(FRAME_SECONDS);
    }
    mixer.destroyVoice(voice);
    bands->Save();
    return bands;
}

AnalysisAssets OfflineAnalysis::Derive(std::shared_ptr<SO_Bands> bands, const std::string& song,
                                       const AnalysisSettings& settings) {
    AnalysisAssets assets{.bands = std::move(bands),
                          .peaks = std::make_shared<SO_Peaks>(),
                          .notes = std::make_shared<SO_Notes>()};
    assets.peaks->name = PeaksName(song);
    assets.peaks->Init(assets.bands);
    assets.peaks->Invalidate();
    assets.notes->name = NotesName(song);
    assets.notes->Init(assets.peaks);
    assets.notes->bpm = settings.bpm;
    assets.notes->baseBand = settings.baseBand;
    assets.notes->fillTheGap = settings.fillTheGap;
    assets.notes->OnChangeBpm();
    assets.notes->CalculateGraph();
    return assets;
}
