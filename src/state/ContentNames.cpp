/*
 * Turns typed ids into text by one shared lookup on their integer value.
 */
#include "state/ContentNames.h"

#include "state/FirstMatch.h"

namespace {
std::string nameIn(const std::vector<TextNameEntry>& names, std::int32_t id) {
    const TextNameEntry* entry = firstMatch(names, &TextNameEntry::id, id);
    // The number stands in for a missing entry, so the result stays distinct per id: an unlisted
    // 40 becomes "40".
    return entry ? entry->textName : std::to_string(id);
}
} // namespace

std::string ContentNames::textName(ID_MUSIC id) const {
    return nameIn(songs, static_cast<std::int32_t>(id));
}
std::string ContentNames::textName(ID_ENEMY id) const {
    return nameIn(characters, static_cast<std::int32_t>(id));
}
std::string ContentNames::textName(ID_STORY id) const {
    return nameIn(stories, static_cast<std::int32_t>(id));
}
std::string ContentNames::textName(ID_BG id) {
    return "BG_" + std::to_string(static_cast<std::int32_t>(id));
}
