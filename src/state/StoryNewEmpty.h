#pragma once
// One story (week) of the story table.
#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"
#include "state/ID_STORY.h"
#include "state/RecordMember.h"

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

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("idStory", &StoryNewEmpty::idStory),
                          member("listTracks", &StoryNewEmpty::listTracks),
                          member("idEnemy", &StoryNewEmpty::idEnemy),
                          member("nameID", &StoryNewEmpty::nameID),
                          member("nameVersusEnemy", &StoryNewEmpty::nameVersusEnemy),
                          member("spriteEnemy", &StoryNewEmpty::spriteEnemy)};
    }
};
