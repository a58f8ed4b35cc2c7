#pragma once
// What the stage does differently for some characters and songs. Authored in
// the character table beside the speakers, so the loader and the song play
// controller answer each question from one list.
#include <vector>

#include "state/DataIcon.h"
#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"
#include "state/IconEmpty.h"

struct CharacterTraits {
    // Opponents the partner plays itself: the loader fetches no opponent for
    // them and the partner object sings the opponent's notes.
    std::vector<ID_ENEMY> partnerPlaysOpponent;
    // Opponents placed at their own fixed positions on the stage, under a wider camera.
    std::vector<ID_ENEMY> ownPositions;
    // Songs on which the partner and the player switch to their pixel-art animations.
    std::vector<ID_MUSIC> pixelArtSongs;
    // The player's health-bar icons on those songs, beside the pixel-art singer;
    // left empty, the player keeps the icons of the icon table.
    IconEmpty pixelArtPlayerIcons;

    // Whether the partner plays the opponent `idEnemy`.
    bool partnerPlays(ID_ENEMY idEnemy) const;
    // Whether `idEnemy` stands at its own positions.
    bool standsApart(ID_ENEMY idEnemy) const;
    // Whether `idMusic` is played on the pixel-art stage.
    bool isPixelArtSong(ID_MUSIC idMusic) const;
    // The icons the player's side shows on `idMusic`, or nullptr when `icons` has none for the player.
    const IconEmpty* playerIcons(const DataIcon& icons, ID_MUSIC idMusic) const;
};

// Authored members of CharacterTraits, in field order.
template <class Fields> void describe(Fields& f, CharacterTraits& r) {
    f("partnerPlaysOpponent", r.partnerPlaysOpponent);
    f("ownPositions", r.ownPositions);
    f("pixelArtSongs", r.pixelArtSongs);
    f("pixelArtPlayerIcons", r.pixelArtPlayerIcons);
}
