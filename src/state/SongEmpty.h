#pragma once
// One song of the song table. Pictures are picture paths, loaded by whoever shows them.
#include "state/ID_MUSIC.h"

#include <string>

struct SongEmpty {
    // Display name; the story panel also matches songs by it.
    std::string nameSong;
    ID_MUSIC idSong = ID_MUSIC::None;
    // Whether "Voices/" + text name exists.
    bool hasVoices = false;
    // Whether "Voicesp/" + text name exists.
    bool hasVoicesp = false;
    // Divisor from chart times to seconds (chart times are milliseconds).
    float valueBeat = 1000;
    // Row picture of the song in free play, unlocked and locked.
    std::string icon_UnLock;
    std::string icon_Lock;
};

// Authored members of SongEmpty, in field order.
template <class Fields> void describe(Fields& f, SongEmpty& r) {
    f("nameSong", r.nameSong);
    f("idSong", r.idSong);
    f("hasVoices", r.hasVoices);
    f("hasVoicesp", r.hasVoicesp);
    f("valueBeat", r.valueBeat);
    f("icon_UnLock", r.icon_UnLock);
    f("icon_Lock", r.icon_Lock);
}
