#pragma once
// Flashes the note marker at the notes of a note asset, timed to the song
// controller's arrow travel, and hands the controller the note count and
// tempo before starting it.
#include "analysis/NoteCursor.h"
#include "analysis/NoteVisualizer.h"
#include "analysis/SO_Notes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <memory>

class MasterNotesVisualizer : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::AudioSource> audioSourceVoices;
    platform::Ref<NoteVisualizer> visualizer;
    std::shared_ptr<const SO_Notes> inputFile;
    // lastId, countNotes and countShowNotes.
    NoteCursor cursor;

    void start() override;
    void update() override;
    bool ExistsNote(float time);

  private:
    platform::Sequence begin();
};
