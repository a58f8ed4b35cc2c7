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
#include "state/ISongController.h"

#include <memory>

class MasterNotesVisualizer : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::AudioSource> audioSourceVoices;
    platform::Ref<NoteVisualizer> visualizer;
    std::shared_ptr<const SO_Notes> inputFile;
    // The song controller of the scene, wired by the scene; none outside the gameplay scene.
    platform::Ref<platform::Component> songController;
    // lastId, countNotes and countShowNotes.
    NoteCursor cursor;

    void start() override;
    void update() override;
    bool ExistsNote(float time);

  private:
    // The health bar's range and start as a generated song begins.
    static constexpr float HEALTH_MAX = 80.0f;
    static constexpr float HEALTH_START = 40.0f;

    platform::Sequence begin();
    ISongController* controller() const;
};
