#pragma once
// One story in the older form of the story table (DataStory); kept for
// authored data, read by nothing.
#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"
#include "state/ID_STORY.h"
#include "state/RecordMember.h"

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

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("idStory", &StoryEmpty::idStory),
                          member("listTracks", &StoryEmpty::listTracks),
                          member("idEnemy", &StoryEmpty::idEnemy),
                          member("spriteID", &StoryEmpty::spriteID),
                          member("nameID", &StoryEmpty::nameID),
                          member("versusEnemy", &StoryEmpty::versusEnemy),
                          member("nameVersusEnemy", &StoryEmpty::nameVersusEnemy),
                          member("spriteEnemy", &StoryEmpty::spriteEnemy)};
    }
};
