#pragma once
// One story in the older form of the story table (DataStory); kept for
// authored data, read by nothing.
#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"
#include "state/ID_STORY.h"

#include <string>
#include <vector>

struct StoryEmpty {
    ID_STORY idStory = ID_STORY::None;
    std::vector<ID_MUSIC> listTracks;
    ID_ENEMY idEnemy = ID_ENEMY::None;
    // Picture paths.
    std::string spriteID;
    std::string nameID;
    std::string versusEnemy;
    std::string nameVersusEnemy;
    std::string spriteEnemy;
};

// Authored members of StoryEmpty, in field order.
template <class Fields> void describe(Fields& f, StoryEmpty& r) {
    f("idStory", r.idStory);
    f("listTracks", r.listTracks);
    f("idEnemy", r.idEnemy);
    f("spriteID", r.spriteID);
    f("nameID", r.nameID);
    f("versusEnemy", r.versusEnemy);
    f("nameVersusEnemy", r.nameVersusEnemy);
    f("spriteEnemy", r.spriteEnemy);
}
