/*
 * Waits until the cached tracks exist, gives them to the two audio sources, rewinds the cursor and
 * only then starts the song controller. From there each frame moves the cursor along with the song
 * and passes its answer to the marker. Frames that run during the wait find a cursor with no
 * notes, so they report nothing.
 */
#include "analysis/MasterNotesVisualizer.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "state/ObjectPooling.h"

#include <string>

void MasterNotesVisualizer::start() {
    startSequence(begin());
}

platform::Sequence MasterNotesVisualizer::begin() {
    // The song's tracks are fetched by the loader; the controller cannot start before they are in.
    while (!ObjectPooling::THIS || !ObjectPooling::THIS->acMusicCache)
        co_await platform::nextFrame();
    engine().time().targetFrameRate = 60;
    if (platform::AudioSource* music = audioSource.get())
        music->clip = ObjectPooling::THIS->acMusicCache;
    if (platform::AudioSource* voices = audioSourceVoices.get())
        voices->clip = ObjectPooling::THIS->acVoiceCache;
    cursor.Reset(inputFile ? static_cast<int>(inputFile->notes.size()) : 0);
    platform::Log::line("Found " + std::to_string(cursor.countNotes) + " notes from the input file");
    ISongController* game = controller();
    if (!game || !inputFile)
        co_return;
    // The first argument is the seconds per beat, 0.5 at 120 bpm. The halved count rounds down, so
    // 7 notes pass 3.
    game->takeGeneratedNotes(60.0f / static_cast<float>(inputFile->bpm), cursor.countNotes,
                             cursor.countNotes / 2, HEALTH_MAX, HEALTH_START);
    game->InitData();
    game->AnimStart();
}

// A true answer also moves the cursor on, so a second call with the same time returns false.
bool MasterNotesVisualizer::ExistsNote(float time) {
    return inputFile && cursor.ExistsNote(inputFile->notes, time);
}

void MasterNotesVisualizer::update() {
    const ISongController* game = controller();
    const platform::AudioSource* music = audioSource.get();
    NoteVisualizer* shown = visualizer.get();
    if (!game || !music || !shown)
        return;
    // Subtracting the lead delays the marker: with a lead of 2 seconds, a note at 10 shows when
    // the song reaches 12.
    shown->Show(ExistsNote(music->time() - game->arrowLeadSeconds()));
}

// Null when nothing is wired or the component is not a song controller, so callers must check.
ISongController* MasterNotesVisualizer::controller() const {
    return dynamic_cast<ISongController*>(songController.get());
}
