/*
 * Picks the table song whose stage an own song borrows, and the opponent it names. A default host
 * is chosen first, then a named background may replace it, and the opponent is looked up on its
 * own. A name that matches nothing leaves the earlier choice standing and adds a notice, so the
 * caller need only refuse the song when the host is None.
 */
#include "state/OwnSongStage.h"

#include "chart/ChartPath.h"
#include "state/ObjectPooling.h"

namespace {

// Characters that are not opponents: the partner, the player and their stand-ins.
bool singsAgainst(ID_ENEMY id) {
    return id != ID_ENEMY::None && id != ID_ENEMY::Girl && id != ID_ENEMY::Main && id != ID_ENEMY::Player &&
           id != ID_ENEMY::GirlPixel;
}

// Both the default choice and the background search need this, so a background used only by
// version 4 songs counts as not found.
bool battleForm(ID_MUSIC song) {
    return !usesVersion4Form(static_cast<int>(song));
}

} // namespace

OwnSongStage ownSongStage(const ObjectPooling& pool, const std::string& opponent,
                          const std::string& background) {
    OwnSongStage stage;
    const auto& songs = pool.dataSong.listSong;
    // The first song of free play's list (the table's first song, the warm-up, has no row and its
    // opponent is the partner); the table's first battle song when there is no other.
    for (std::size_t position = 0; position < songs.size(); ++position)
        if (battleForm(songs[position].idSong) && (stage.host == ID_MUSIC::None || position >= 1)) {
            // With battle songs at positions 0, 2 and 3, position 0 is taken provisionally, then 2
            // replaces it and ends the loop.
            stage.host = songs[position].idSong;
            if (position >= 1)
                break;
        }
    if (!background.empty()) {
        ID_MUSIC found = ID_MUSIC::None;
        for (const SongEmpty& song : songs) {
            if (!battleForm(song.idSong))
                continue;
            // A song without a background entry can still match by its own text name.
            const BackgroundEmtpy* entry = pool.dataBackground.find(song.idSong);
            if (pool.textName(song.idSong) == background ||
                (entry != nullptr && ContentNames::textName(entry->idBG) == background)) {
                // When several songs share a stage, the first in table order becomes the host.
                found = song.idSong;
                break;
            }
        }
        if (found != ID_MUSIC::None)
            stage.host = found;
        else
            stage.notices.push_back("background \"" + background +
                                    "\" is neither a song's name nor a stage (BG_1 ...); the song plays on " +
                                    (stage.host != ID_MUSIC::None ? pool.textName(stage.host) : "no") +
                                    "'s stage");
    }
    if (!opponent.empty()) {
        for (const TextNameEntry& character : pool.contentNames.characters) {
            const auto id = static_cast<ID_ENEMY>(character.id);
            if (character.textName == opponent && singsAgainst(id))
                stage.opponent = id;
        }
        if (stage.opponent == ID_ENEMY::None)
            stage.notices.push_back("opponent \"" + opponent + "\" is not a character who sings against you");
    }
    return stage;
}

std::string ownSongBestKey(const std::string& key) {
    return "OWN_SONG_BEST:" + key;
}
