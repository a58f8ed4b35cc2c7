/*
 * Resolves a song to its background, falling back to ID_BG 1 when it has no entry.
 */
#include "state/DataBackground.h"

ID_BG DataBackground::GetID_BG(ID_MUSIC iD_MUSIC) const {
    const BackgroundEmtpy* entry = find(iD_MUSIC);
    return entry ? entry->idBG : ID_BG{1};
}
