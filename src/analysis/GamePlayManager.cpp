/*
 * On update, the music's playback time plus LEAD_SECONDS goes to the cursor, and a hit makes
 * InsNote take a node from the pool and place it in a random column. start resets the cursor to
 * the input's note count, or 0 without an input file. It then schedules the music by the name that
 * awake offered, so the two strings must match.
 */
#include "analysis/GamePlayManager.h"

#include "analysis/PoolObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

#include <string>

platform::Ref<GamePlayManager> GamePlayManager::instance;

// Index 2, like any value other than 0 and 1, gives the middle column.
float GamePlayManager::ColumnOf(int index) {
    switch (index) {
    case 0:
        return -1.5f;
    case 1:
        return 1.5f;
    default:
        return 0.0f;
    }
}

void GamePlayManager::awake() {
    if (instance && instance.get() != this) {
        // A duplicate destroys its whole scene object and returns early, so instance keeps
        // pointing to the first manager.
        engine().destroy(platform::Ref<platform::SceneObject>(&object()));
        return;
    }
    instance = platform::Ref<GamePlayManager>(this);
    offer("DelayPlayAudio", [this] { DelayPlayAudio(); });
}

void GamePlayManager::start() {
    engine().time().targetFrameRate = 60;
    cursor.Reset(inputFile ? static_cast<int>(inputFile->notes.size()) : 0);
    platform::Log::line("Found " + std::to_string(cursor.countNotes) + " notes from the input file");
    invoke("DelayPlayAudio", 1.0f);
}

void GamePlayManager::update() {
    const platform::AudioSource* music = audioSource.get();
    if (!music)
        return;
    const float time = music->time();
    // With the music at 4.0 s, the cursor is asked about 5.0 s.
    InsNote(ExistsNote(time + LEAD_SECONDS), time);
}

bool GamePlayManager::ExistsNote(float time) {
    return inputFile && cursor.ExistsNote(inputFile->notes, time);
}

void GamePlayManager::InsNote(bool ins, float /*time*/) {
    if (!ins || !PoolObject::instance)
        return;
    Node* node = PoolObject::instance->InsNode();
    if (!node)
        return;
    rd = engine().random().range(0, 3);
    x = ColumnOf(rd);
    node->Init({x, highByTime, 0.0f});
}

void GamePlayManager::DelayPlayAudio() {
    if (platform::AudioSource* music = audioSource.get())
        music->play();
}
