#pragma once
// One song of the song table. Pictures are picture paths, loaded by whoever shows them.
#include "state/ID_MUSIC.h"
#include "state/RecordMember.h"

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

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("nameSong", &SongEmpty::nameSong),     member("idSong", &SongEmpty::idSong),
                          member("hasVoices", &SongEmpty::hasVoices),   member("hasVoicesp", &SongEmpty::hasVoicesp),
                          member("valueBeat", &SongEmpty::valueBeat),   member("icon_UnLock", &SongEmpty::icon_UnLock),
                          member("icon_Lock", &SongEmpty::icon_Lock)};
    }
};
