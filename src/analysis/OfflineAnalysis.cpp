#include "analysis/OfflineAnalysis.h"

#include "analysis/SpectrumExtractor.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Spectrum.h"

#include <algorithm>
#include <array>
#include <span>

platform::Status OfflineAnalysis::Check(const platform::AudioClip& clip, const std::string& file) {
    if (clip.frames() == 0 || clip.channels < 1)
        return platform::Error{file + ": holds no audio"};
    if (clip.length() > MAX_SECONDS)
        return platform::Error{file + ": audio longer than an hour"};
    return {};
}

std::shared_ptr<SO_Bands> OfflineAnalysis::RecordBands(std::shared_ptr<const platform::AudioClip> clip,
                                                       const std::string& song, bool smooth) {
    auto bands = std::make_shared<SO_Bands>();
    bands->name = BandsName(song);
    bands->Init(clip->name, clip->length(), SpectrumExtractor::NUM_BANDS, smooth);
    // The mixer's clock without its mixing, which the recorder never hears: a silent mixer steps a
    // playing clip by the frames a frame's time holds at its rate, carrying the fraction over; its
    // spectrum is the 2048 samples of channel 0 before the position; a clip is over once a step
    // asks for a frame past its end, and from then on its spectrum is silence.
    const double rate = platform::AudioMixer(platform::AudioBackend::Null).sampleRate();
    const long total = clip->frames();
    const int channels = clip->channels;
    long position = 0;
    double pending = 0.0;
    bool playing = true;
    platform::Spectrum spectrum;
    std::array<float, platform::Spectrum::SIZE> block{};
    SpectrumExtractor extractor;
    extractor.Init([&](std::span<float, SpectrumExtractor::NUM_SAMPLES> out) {
        if (!playing) {
            std::fill(out.begin(), out.end(), 0.0f);
            return;
        }
        const long first = position - platform::Spectrum::SIZE;
        // A mono clip away from its ends is read where it lies; otherwise the block is gathered,
        // with silence before the start and after the end.
        if (channels == 1 && first >= 0 && position <= total) {
            spectrum.compute(
                std::span<const float, platform::Spectrum::SIZE>(
                    clip->samples.data() + static_cast<std::size_t>(first), platform::Spectrum::SIZE),
                out);
            return;
        }
        const long from = std::clamp(-first, 0L, static_cast<long>(platform::Spectrum::SIZE));
        const long to = std::clamp(total - first, from, static_cast<long>(platform::Spectrum::SIZE));
        std::fill(block.begin(), block.begin() + from, 0.0f);
        for (long n = from; n < to; ++n)
            block[static_cast<std::size_t>(n)] =
                clip->samples[static_cast<std::size_t>((first + n) * channels)];
        std::fill(block.begin() + to, block.end(), 0.0f);
        spectrum.compute(block, out);
    });
    // The frame that starts the song samples it at 0; the last sample is the
    // frame that finds it finished, as the recorder in the game sees it.
    while (true) {
        bands->Add(static_cast<float>(static_cast<double>(position) / rate), extractor.SampleCurrentBands());
        if (!playing)
            break;
        pending += static_cast<double>(FRAME_SECONDS) * rate;
        const auto step = static_cast<long>(pending);
        pending -= static_cast<double>(step);
        if (position + step > total)
            playing = false;
        position = std::min(position + step, total);
    }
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
