#pragma once
// Text names of ids: the stems of chart file names and asset addresses. Songs,
// characters and stories are named by the content; backgrounds are "BG_" + n;
// an id the content does not name is its decimal number.
#include "state/ID_BG.h"
#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"
#include "state/ID_STORY.h"
#include "state/TextNameEntry.h"

#include <string>
#include <vector>

struct ContentNames {
    std::vector<TextNameEntry> songs;
    std::vector<TextNameEntry> characters;
    std::vector<TextNameEntry> stories;

    // Text name of a song, e.g. "tutorial" for 22.
    std::string textName(ID_MUSIC id) const;
    // Text name of a character, e.g. "Girl" for 1.
    std::string textName(ID_ENEMY id) const;
    // Text name of a story, e.g. "ForAll" for 21.
    std::string textName(ID_STORY id) const;
    // "BG_" + n.
    static std::string textName(ID_BG id);
};

// Authored members of ContentNames, in field order.
template <class Fields> void describe(Fields& f, ContentNames& r) {
    f("songs", r.songs);
    f("characters", r.characters);
    f("stories", r.stories);
}
