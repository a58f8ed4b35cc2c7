#pragma once
// The run being played: what (the tutorial, a free-play song, a story with its
// track list), at which difficulty, the score carried into the song in play
// and the menu panel to return to. Every menu, the command line and the
// result popups start and advance songs here; the run writes the selection
// into the game state's fields, which the loader and the song controller read.
// It needs no engine: only the game state's data, a preference store and a
// way to read a song's chart.
#include <functional>
#include <memory>

#include "state/DIFFICULT.h"
#include "state/ID_MUSIC.h"
#include "state/ID_STORY.h"
#include "state/ID_Scene.h"
#include "state/TypeForPlaying.h"

namespace platform {
class PreferenceStore;
}
class ObjectPooling;
struct FolderSong;
struct OwnSong;

class Run {
  public:
    // Reads the chart of a song at a difficulty into the game state.
    using ChartReader = std::function<void(ID_MUSIC, DIFFICULT)>;

    Run(ObjectPooling& pool, platform::PreferenceStore& prefs, ChartReader readChart);

    // The warm-up song, always on easy, from a score of 0.
    void startTutorial();
    // The free-play song at song-table `position`, from 0; false when the table has no such position.
    bool startFreePlay(int position, DIFFICULT difficulty);
    // The player's own song as a free-play song on the stage of the first
    // table song whose chart is in the battle form; false when there is none.
    // Its charts are its own and its score is never saved.
    bool startOwnSong(std::shared_ptr<const OwnSong> song, DIFFICULT difficulty);
    // A song of the songs folder, picked in free play: selected now for the loader, which makes it
    // ready (decodes it, charts it where it has no charts) and hands it to ownSongReady.
    void startFolderSong(const FolderSong& song, DIFFICULT difficulty, bool regenerate = false);
    // The folder song the loader made ready: its chart is read and it plays as startOwnSong's;
    // false when the table lends no stage.
    bool ownSongReady(std::shared_ptr<const OwnSong> song);
    // The first song of `story`'s track list, from 0; false for a story without tracks.
    bool startStory(ID_STORY story, DIFFICULT difficulty);

    // The song in play was won with `runScore`, the run's total so far. A
    // story with songs left goes on to the next (its chart read) and true is
    // returned; otherwise the run is over, its result recorded, and false.
    bool advance(float runScore);
    // The end of the run: best story and free-play scores (flushed), the
    // next story, and the menu panel to return to.
    void recordResult(float runScore);

    // The song in play once more, from the score carried into it.
    void replay();
    // The whole run again from its first song, from 0: NEXT on the win popup.
    void playAgain();
    // Leaving the song for the menus: the panel the home scene reopens.
    void leave();
    // Adds coins won to the balance and flushes them.
    void creditCoins(int coins);

    // The score the song in play started from.
    float carriedScore() const { return songStart_.score; }
    // The song in play (kept after the end of the run clears the selection).
    ID_MUSIC song() const { return songStart_.song; }

  private:
    // What the selection was when the song in play began, for a replay.
    struct SongStart {
        ID_MUSIC song = ID_MUSIC::None;
        ID_Scene scene = ID_Scene::None;
        ID_STORY story = ID_STORY::None;
        float score = 0.0f;
    };

    void begin(TypeForPlaying type, DIFFICULT difficulty);
    // Selects `song` from `score` and reads its chart.
    void play(ID_MUSIC song, float score);

    ObjectPooling& pool_;
    platform::PreferenceStore& prefs_;
    ChartReader readChart_;
    SongStart songStart_;
};
