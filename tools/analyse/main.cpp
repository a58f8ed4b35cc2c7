// singoff-analyse: the band, peak and note assets of an audio file, without playing it.
#include "AnalyseOptions.h"
#include "AudioFileCheck.h"

#include "analysis/AnalysisAssetFiles.h"
#include "analysis/AnalysisAudio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <iostream>

namespace {
constexpr int BAD_INPUT = 2;

int fail(const std::string& message) {
    std::cerr << "singoff-analyse: " << message << "\n";
    return BAD_INPUT;
}

} // namespace

int main(int argc, char** argv) {
    platform::Result<AnalyseOptions> options = AnalyseOptions::Parse(argc, argv);
    if (!options)
        return fail(options.error() + "\n" + AnalyseOptions::Usage());
    if (options->help) {
        std::cout << AnalyseOptions::Usage();
        return 0;
    }
    // The stages' own "SAVED" lines would come before the files exist; the summary below says what was
    // written.
    platform::Log::setEnabled(false);

    if (platform::Status whole = checkComplete(options->file); !whole)
        return fail(whole.error());
    const int rate = platform::AudioMixer(platform::AudioBackend::Null).sampleRate();
    // The recorder reads the first channel alone, so that is all the analyser decodes.
    auto decoded = AnalysisAudio::FirstChannel(options->file, rate);
    if (!decoded)
        return fail(decoded.error());
    std::shared_ptr<const platform::AudioClip> clip = std::move(*decoded);
    if (platform::Status usable = OfflineAnalysis::Check(*clip, options->file); !usable)
        return fail(usable.error());

    const std::string song = std::filesystem::path(options->file).stem().string();
    const AnalysisAssets assets = OfflineAnalysis::Derive(
        OfflineAnalysis::RecordBands(clip, song, options->settings.smooth), song, options->settings);

    const std::string folder =
        options->outputFolder.empty() ? AnalysisAssetFiles::DefaultFolder() : options->outputFolder;
    const AnalysisAssetFiles files(folder);
    if (const platform::Status saved = files.SaveAll(*assets.bands, *assets.peaks, *assets.notes); !saved)
        return fail(saved.error());

    std::cout << song << ": " << assets.bands->bands[0].length() << " frames over " << clip->length()
              << " s, " << assets.peaks->GetTotalPeaks() << " peaks (most in band "
              << assets.peaks->GetBandWithMostPeaks() << "), " << assets.notes->notes.size() << " notes at "
              << assets.notes->bpm << " bpm\n"
              << "written to " << folder << "\n";
    if (assets.peaks->GetTotalPeaks() == 0)
        std::cout << "the file is silent or too quiet: no peaks, no notes\n";
    return 0;
}
