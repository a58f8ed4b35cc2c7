/*
 * Checks loaded records against fixed limits and the game's tables, and corrects them in place.
 * Each repair tests a value, records the rejected one as text, then overwrites or drops it, so the
 * returned lines show what the save held. The story repair builds a second list and swaps it in at
 * the end, while the other two edit members directly.
 */
#include "state/SavedValueChecks.h"

#include <cmath>
#include <set>
#include <sstream>

namespace {

// Chart ids name the first 25 songs.
constexpr std::int32_t LAST_DATA_NOTE = 25;

// Default stream precision keeps six significant digits: 1234567 is reported as 1.23457e+06.
std::string line(const std::string& member, double found) {
    std::ostringstream text;
    text << member << ": " << found;
    return text.str();
}

// An enum can hold an integer that matches no enumerator; such a value leaves the switch and gives
// false.
bool isKnownUnlock(Type_Unlock kind) {
    switch (kind) {
    case Type_Unlock::None:
    case Type_Unlock::ADS:
    case Type_Unlock::UNLOCK:
    case Type_Unlock::COIN:
        return true;
    }
    return false;
}

} // namespace

bool isSaneAmount(double value, double limit) {
    // NaN and infinities fail here; 0 and the limit itself pass.
    return std::isfinite(value) && value >= 0 && value <= limit;
}

std::vector<std::string> repairSaved(Data_User& saved, const Data_User& defaults, const DataSong& songs) {
    std::vector<std::string> repairs;
    if (!isSaneAmount(saved.sumCoin, MAX_SAVED_COINS)) {
        repairs.push_back(line("sumCoin", saved.sumCoin));
        saved.sumCoin = defaults.sumCoin;
    }
    // None passes without a lookup, so it needs no table row.
    if (saved.iD_MUSIC != ID_MUSIC::None && !songs.find(saved.iD_MUSIC)) {
        repairs.push_back(line("iD_MUSIC", static_cast<double>(saved.iD_MUSIC)));
        saved.iD_MUSIC = defaults.iD_MUSIC;
    }
    const auto note = static_cast<std::int32_t>(saved.iD_DATA_NOTE);
    if (note < 0 || note > LAST_DATA_NOTE) {
        repairs.push_back(line("iD_DATA_NOTE", note));
        saved.iD_DATA_NOTE = defaults.iD_DATA_NOTE;
    }
    return repairs;
}

std::vector<std::string> repairSaved(DataStorySave& saved, const DataStoryNew& stories) {
    std::vector<std::string> repairs;
    std::vector<StoryEmptySave> kept;
    std::set<ID_STORY> seen;
    for (std::size_t i = 0; i < saved.listStorySave.size(); ++i) {
        StoryEmptySave entry = saved.listStorySave[i];
        // The index is the position in the loaded list, which dropped entries do not shift.
        const std::string member = "listStorySave[" + std::to_string(i) + "]";
        // The lookup runs first, so unknown ids never enter `seen`. The first of repeated entries
        // wins: scores 10 then 50 for one story keep 10.
        if (!stories.find(entry.idStory) || !seen.insert(entry.idStory).second) {
            repairs.push_back(line(member + ".idStory", static_cast<double>(entry.idStory)));
            continue;
        }
        if (!isSaneAmount(entry.highScore, MAX_SAVED_SCORE)) {
            repairs.push_back(line(member + ".highScore", entry.highScore));
            entry.highScore = 0;
        }
        kept.push_back(entry);
    }
    saved.listStorySave = std::move(kept);
    return repairs;
}

std::vector<std::string> repairSaved(List_Data_Song& saved, const std::vector<Data_Song>& authored) {
    std::vector<std::string> repairs;
    for (std::size_t i = 0; i < saved.listDataSong.size(); ++i) {
        Data_Song& entry = saved.listDataSong[i];
        if (isKnownUnlock(entry.type_Unlock))
            continue;
        repairs.push_back(line("listDataSong[" + std::to_string(i) + "].type_Unlock",
                               static_cast<double>(entry.type_Unlock)));
        const Data_Song* original = firstMatch(authored, &Data_Song::iD_MUSIC, entry.iD_MUSIC);
        // A song without an authored row falls back to None.
        entry.type_Unlock = original ? original->type_Unlock : Type_Unlock::None;
    }
    return repairs;
}
