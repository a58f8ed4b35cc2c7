#pragma once
// The demo player: one second before each note it drops a marker from a fixed
// height into one of three columns chosen at random.
#include "analysis/NoteCursor.h"
#include "analysis/NoteVisualizer.h"
#include "analysis/SO_Notes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <memory>

class GamePlayManager : public platform::Component {
  public:
    static platform::Ref<GamePlayManager> instance;
    // Seconds a marker appears ahead of its note.
    static constexpr float LEAD_SECONDS = 1.0f;

    platform::Ref<platform::AudioSource> audioSource;
    // Not used by the demo player.
    platform::Ref<NoteVisualizer> visualizer;
    std::shared_ptr<const SO_Notes> inputFile;
    // lastId, countNotes and countShowNotes.
    NoteCursor cursor;
    // Height at which markers appear.
    float highByTime = 5.0f;
    // Column of the last marker.
    float x = 0.0f;
    // Last random column index.
    int rd = 0;
    // Distance a marker falls per frame.
    float speed = 0.05f;

    // The column of a random index 0, 1 or 2.
    static float ColumnOf(int index);

    void awake() override;
    void start() override;
    void update() override;
    bool ExistsNote(float time);
    // Spawns a marker when `ins` is true.
    void InsNote(bool ins, float time);
    void DelayPlayAudio();
};
