/*
 * Answers membership questions by linear search of the authored lists, and picks the player's icon
 * set.
 */
#include "state/CharacterTraits.h"

#include <algorithm>

bool CharacterTraits::partnerPlays(ID_ENEMY idEnemy) const {
    return std::ranges::find(partnerPlaysOpponent, idEnemy) != partnerPlaysOpponent.end();
}

bool CharacterTraits::standsApart(ID_ENEMY idEnemy) const {
    return std::ranges::find(ownPositions, idEnemy) != ownPositions.end();
}

bool CharacterTraits::isPixelArtSong(ID_MUSIC idMusic) const {
    return std::ranges::find(pixelArtSongs, idMusic) != pixelArtSongs.end();
}

// The result points into this object or into icons, so it must not outlive whichever owns it.
const IconEmpty* CharacterTraits::playerIcons(const DataIcon& icons, ID_MUSIC idMusic) const {
    if (isPixelArtSong(idMusic) && !pixelArtPlayerIcons.sprIcon.empty())
        return &pixelArtPlayerIcons;
    return icons.find(ID_ENEMY::Player);
}
