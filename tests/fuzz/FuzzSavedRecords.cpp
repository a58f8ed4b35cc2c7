// Fuzz target of the saved records: any bytes are read as each record the
// game saves. Beyond "no crash, no sanitizer report" it checks that a record
// that reads writes back to text that reads to the same record, and that the
// load-time checks leave only sane values and find nothing more the second time.
#include "platform/core/Log.h"
#include "state/EnumJsonField.h"
#include "state/SavedValueChecks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_saved_records: invariant broken: %s\n", what);
        std::abort();
    }
}

template <class Record> void roundTrip(const Record& record) {
    const std::string text = platform::recordText(record);
    auto again = platform::parseRecord<Record>(text);
    require(again.ok(), "written record reads back");
    require(platform::recordText(*again) == text, "written record reads back unchanged");
}

// The tables the checks compare ids with: songs 1 and 25, stories 1 and 5.
const DataSong& songs() {
    static const DataSong table = [] {
        DataSong t;
        t.listSong.resize(2);
        t.listSong[0].idSong = ID_MUSIC{1};
        t.listSong[1].idSong = ID_MUSIC{25};
        return t;
    }();
    return table;
}
const DataStoryNew& stories() {
    static const DataStoryNew table = [] {
        DataStoryNew t;
        t.listStory.resize(2);
        t.listStory[0].idStory = ID_STORY{1};
        t.listStory[1].idStory = ID_STORY{5};
        return t;
    }();
    return table;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Log::setEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (auto user = platform::parseRecord<Data_User>(text)) {
        roundTrip(*user);
        repairSaved(*user, Data_User{}, songs());
        require(isSaneAmount(user->sumCoin, MAX_SAVED_COINS), "coins sane after the checks");
        require(user->iD_MUSIC == ID_MUSIC::None || songs().find(user->iD_MUSIC),
                "song known after the checks");
        require(repairSaved(*user, Data_User{}, songs()).empty(), "checked user record passes again");
        roundTrip(*user);
    }
    if (auto progress = platform::parseRecord<DataStorySave>(text)) {
        roundTrip(*progress);
        repairSaved(*progress, stories());
        for (const StoryEmptySave& entry : progress->listStorySave) {
            require(isSaneAmount(entry.highScore, MAX_SAVED_SCORE), "scores sane after the checks");
            require(stories().find(entry.idStory) != nullptr, "story known after the checks");
        }
        require(repairSaved(*progress, stories()).empty(), "checked story progress passes again");
    }
    if (auto shop = platform::parseRecord<List_Data_Song>(text)) {
        roundTrip(*shop);
        repairSaved(*shop, {});
        require(repairSaved(*shop, {}).empty(), "checked catalogue passes again");
        roundTrip(*shop);
    }
    return 0;
}
