#pragma once
// One story (week) of the story table.
#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"
#include "state/ID_STORY.h"

#include <string>
#include <vector>

struct StoryNewEmpty {
    ID_STORY idStory = ID_STORY::None;
    // The songs in play order; never empty.
    std::vector<ID_MUSIC> listTracks;
    // The opponent of each track, same order; the first also picks the story's icon.
    std::vector<ID_ENEMY> idEnemy;
    // Title on the story panel.
    std::string nameID;
    // Opponent caption on the story panel.
    std::string nameVersusEnemy;
    // Picture path of the opponent on the story panel; empty hides the picture.
    std::string spriteEnemy;
};

// Authored members of StoryNewEmpty, in field order.
template <class Fields> void describe(Fields& f, StoryNewEmpty& r) {
    f("idStory", r.idStory);
    f("listTracks", r.listTracks);
    f("idEnemy", r.idEnemy);
    f("nameID", r.nameID);
    f("nameVersusEnemy", r.nameVersusEnemy);
    f("spriteEnemy", r.spriteEnemy);
}
