// Every story of the shipped table, started at every difficulty and played by the autoplay bot on
// short songs: its songs in order, every judgement Sick, its opening and closing dialogue and its
// win popup once each, and the story it hands over to opened once it is won.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "HomeGame.h"
#include "app/CommandLine.h"
#include "app/RunRecorder.h"
#include "gameplay/GameManger.h"
#include "state/ObjectPooling.h"
#include "ui/Popup_Conversation.h"
#include "ui/Popup_WinGame.h"

namespace {

// Exceptions are off, so a missing or malformed file gives a discarded value, which storyCases()
// sees as not an object.
nlohmann::json table(const char* name) {
    std::ifstream in(std::filesystem::path(SINGOFF_DATA_DIR) / "tables" / name);
    return nlohmann::json::parse(in, nullptr, false);
}

// Runs while tests are being registered, so it returns an empty list on an unreadable table
// instead of failing. Story 1 gives only (1, 1), while a story 2 gives (2, 1), (2, 2) and (2, 3).
std::vector<std::pair<int, int>> storyCases() {
    std::vector<std::pair<int, int>> cases;
    const auto stories = table("stories.json");
    if (!stories.is_object())
        return cases;
    for (const auto& story : stories["listStory"]) {
        const int id = story["idStory"];
        // The tutorial plays on easy whatever is asked.
        for (int difficulty = 1; difficulty <= (id == 1 ? 1 : 3); ++difficulty)
            cases.emplace_back(id, difficulty);
    }
    return cases;
}

class StoryListTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(StoryListTest, AutoplayWinsTheStoryWithItsDialoguesPopupAndUnlockOnce) {
    const auto [id, difficulty] = GetParam();
    // auto copies the array, so it outlives the temporary document it is taken from.
    const auto stories = table("stories.json")["listStory"];
    std::vector<int> tracks;
    std::size_t position = 0;
    for (std::size_t i = 0; i < stories.size(); ++i)
        if (stories[i]["idStory"] == id) {
            tracks = stories[i]["listTracks"].get<std::vector<int>>();
            position = i;
        }
    // The successor is the next row of the table, not id + 1; 0 means the last row, which has
    // none.
    const int next = position + 1 < stories.size() ? stories[position + 1]["idStory"].get<int>() : 0;

    HomeGame game(false, [&](CommandLine& c) {
        c.story = id;
        c.difficulty = difficulty;
    });
    // Lock the next story so its opening can be seen, whatever the first-run save says.
    ASSERT_TRUE(game.runUntil([] { return ObjectPooling::THIS.get() != nullptr; }, 1.0f));
    // Points into the live save and is read again on each check below, which is how the unlock is
    // noticed.
    StoryEmptySave* nextSave = next != 0 ? game.pool().dataStorySave.find(ID_STORY{next}) : nullptr;
    if (nextSave != nullptr)
        nextSave->isUnlock = false;

    std::vector<int> played;
    std::map<StateConversation, int> dialogues;
    bool shown = false;
    int winPopups = 0;
    bool winOpen = false;
    int unlocks = 0;
    bool unlocked = false;
    // Counts changes from closed to open, so a popup that stays up for 100 checks adds one. It
    // returns false so that it can also serve as a condition that never ends the run.
    const auto watch = [&] {
        // An id is noted only when it differs from the last one noted, giving the tracks in
        // playing order.
        if (const auto* song = GameManger::THIS.get();
            song != nullptr && song->progress().idCur != ID_MUSIC{} &&
            (played.empty() || played.back() != static_cast<int>(song->progress().idCur)))
            played.push_back(static_cast<int>(song->progress().idCur));
        const auto* dialogue = Popup_Conversation::THIS.get();
        const bool talking = dialogue != nullptr && dialogue->isOpen();
        if (talking && !shown)
            ++dialogues[dialogue->stateConversation];
        shown = talking;
        const bool open = game.winPopup() != nullptr && game.winPopup()->isOpen();
        if (open && !winOpen)
            ++winPopups;
        winOpen = open;
        const bool isOpen = nextSave != nullptr && nextSave->isUnlock;
        if (isOpen && !unlocked)
            ++unlocks;
        unlocked = isOpen;
        return false;
    };
    // One minute is allowed per track, so three tracks get 180 seconds.
    game.runUntil(
        [&] {
            watch();
            return winOpen;
        },
        60.0f * static_cast<float>(tracks.size()));
    ASSERT_TRUE(winOpen) << "no win popup; played " << played.size() << " of " << tracks.size();
    // A while longer on the popup: nothing opens a second time.
    game.runUntil(watch, 3.0f);

    EXPECT_EQ(played, tracks);
    EXPECT_EQ(winPopups, 1);
    // A state never seen reads as 0 here, since operator[] adds the missing entry.
    EXPECT_EQ(dialogues[StateConversation::Start], 1) << "the opening dialogue, before the first song only";
    EXPECT_EQ(dialogues[StateConversation::End], 1) << "the closing dialogue, after the last song only";
    // Neither the last story nor the tutorial is held to an unlock.
    if (next != 0 && id != 1) {
        EXPECT_EQ(unlocks, 1) << "story " << next;
    }

    const auto recorder = RunRecorder::find(game.engine);
    ASSERT_NE(recorder.get(), nullptr);
    ASSERT_EQ(recorder->songs.size(), tracks.size());
    for (const SongSummary& song : recorder->songs) {
        SCOPED_TRACE(song.song);
        EXPECT_EQ(song.result, "win");
        EXPECT_EQ(song.difficulty, id == 1 ? 1 : difficulty);
        EXPECT_EQ(song.misses, 0);
        // Without a single note, the equality below would hold as 0 == 0.
        EXPECT_GT(song.tally.playerNotes, 0);
        EXPECT_EQ(song.tally.sick, song.tally.playerNotes);
    }
}

// The suffix makes readable test names: id 2 on difficulty 3 becomes story2_3.
INSTANTIATE_TEST_SUITE_P(EveryStory, StoryListTest, testing::ValuesIn(storyCases()), [](const auto& info) {
    return "story" + std::to_string(info.param.first) + "_" + std::to_string(info.param.second);
});

} // namespace
