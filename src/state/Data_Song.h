#pragma once
// One entry of the song-shop catalogue.
#include "state/ID_DATA_NOTE.h"
#include "state/ID_MUSIC.h"
#include "state/RecordMember.h"
#include "state/Type_Unlock.h"

#include <functional>
#include <string>

// Told the new value whenever an entry's highlight changes.
using SelectedChangedDelegate = std::function<void(bool selected)>;

class Data_Song {
public:
    // Display name.
    std::string nameSong;
    ID_MUSIC iD_MUSIC = ID_MUSIC::None;
    // Vocal track id.
    ID_MUSIC iD_VOICES = ID_MUSIC::None;
    ID_DATA_NOTE iD_DATA_NOTE = ID_DATA_NOTE::None;
    // UNLOCK means owned.
    Type_Unlock type_Unlock = Type_Unlock::None;
    // Price in the shop balance (Data_User::sumCoin).
    float priceUnlock = 0;
    // Not saved: listeners of highlight changes.
    SelectedChangedDelegate selectedChanged;

    // Whether the entry is the highlighted one in the shop list (not saved).
    bool Selected() const { return _selected; }
    // Stores a new highlight and tells selectedChanged; the same value does nothing.
    void Selected(bool value);

    // Saved fields, in order.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("nameSong", &Data_Song::nameSong),
                          member("iD_MUSIC", &Data_Song::iD_MUSIC),
                          member("iD_VOICES", &Data_Song::iD_VOICES),
                          member("iD_DATA_NOTE", &Data_Song::iD_DATA_NOTE),
                          member("type_Unlock", &Data_Song::type_Unlock),
                          member("priceUnlock", &Data_Song::priceUnlock)};
    }

private:
    bool _selected = false;
};
