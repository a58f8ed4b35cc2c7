#pragma once
// Saved values put back inside their meaning on load. A save edited by hand,
// written by a faulty version or damaged on disk may hold coins of -500 or
// 1e38, a score of 1e30, a song id no table knows; each such value becomes
// its default, and the caller keeps the original record aside.
#include "state/DataSong.h"
#include "state/DataStoryNew.h"
#include "state/DataStorySave.h"
#include "state/Data_User.h"
#include "state/List_Data_Song.h"

#include <string>
#include <vector>

// Highest coin balance and score a save may hold; far above what play earns,
// and exact in a float and in every integer type the game converts them to.
inline constexpr float MAX_SAVED_COINS = 1e9f;
inline constexpr float MAX_SAVED_SCORE = 1e9f;

// Each repair returns one line per value it replaced ("sumCoin: -500"), empty
// when the record was sound. `defaults` gives the replacement values.
std::vector<std::string> repairSaved(Data_User& saved, const Data_User& defaults, const DataSong& songs);
// Drops entries of stories the table does not know (and repeated ones) and
// resets out-of-range best scores.
std::vector<std::string> repairSaved(DataStorySave& saved, const DataStoryNew& stories);
// Unlock kinds that do not exist become the authored one.
std::vector<std::string> repairSaved(List_Data_Song& saved, const std::vector<Data_Song>& authored);

// True for a count (coins, points) a save may hold: finite, 0 or more, at most `limit`.
bool isSaneAmount(double value, double limit);
