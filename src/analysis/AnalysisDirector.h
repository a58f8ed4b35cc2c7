#pragma once
// Runs the analysis scene: plays the song once while the recorder takes its
// bands, then finds the peaks and notes, stores the three assets and shows
// their counts. While the song plays it flashes the note marker at the notes
// stored by an earlier analysis, if there are any.
#include "analysis/AnalysisAssetFiles.h"
#include "analysis/NoteCursor.h"
#include "analysis/NoteVisualizer.h"
#include "analysis/OfflineAnalysis.h"
#include "analysis/SO_Bands.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AnalysisDirector : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> song;
    // The song's name, which names its assets.
    std::string songName;
    AnalysisSettings settings;
    // Where the assets go.
    std::optional<AnalysisAssetFiles> files;
    // The notes of an earlier analysis, shown on the marker while the song plays.
    std::shared_ptr<const SO_Notes> storedNotes;
    platform::Ref<NoteVisualizer> marker;
    platform::Ref<platform::Text> status;
    // Share of the song recorded so far.
    platform::Ref<platform::Slider> progress;
    // Told once the assets are stored (or could not be).
    std::function<void()> onFinished;

    void start() override;
    void update() override;
    // The recorder's band asset is complete: derive, store and report.
    void Finish(SO_Bands& bands);

  private:
    NoteCursor cursor_;
    bool finished_ = false;
};
