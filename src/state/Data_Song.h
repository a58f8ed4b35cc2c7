#pragma once
// One entry of the song-shop catalogue.
#include "state/ID_DATA_NOTE.h"
#include "state/ID_MUSIC.h"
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

  private:
    bool _selected = false;
};

// Saved members of Data_Song, in field order.
template <class Fields> void describe(Fields& f, Data_Song& r) {
    f("nameSong", r.nameSong);
    f("iD_MUSIC", r.iD_MUSIC);
    f("iD_VOICES", r.iD_VOICES);
    f("iD_DATA_NOTE", r.iD_DATA_NOTE);
    f("type_Unlock", r.type_Unlock);
    f("priceUnlock", r.priceUnlock);
}
