// The selected song: its chart, and the story look-ups of the song screen.
#include "chart/ChartPath.h"
#include "chart/ChartReader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "state/Difficulties.h"
#include "state/ObjectPooling.h"

#include <variant>

namespace {
std::string songText(ID_MUSIC id) {
    return std::to_string(static_cast<int>(id));
}

// The tables promise an entry for every playable song; a gap is a content
// bug that must show up on stderr rather than as a silent wrong stage.
void reportNoBackgroundEntry(ID_MUSIC song) {
    platform::Log::problem("the background table has no entry for song " + songText(song));
}
} // namespace

// In test mode the test song replaces both the argument and the member. Otherwise iD_MUSIC is left
// alone, so passing a song here does not change what the look-ups below answer.
void ObjectPooling::LoadDataSong(ID_MUSIC idMusic, DIFFICULT type_Difficult) {
    if (isTest) {
        iD_MUSIC = iD_MUSIC_Test;
        idMusic = iD_MUSIC_Test;
    }
    // Lowered before the read and raised at the end of takeChart, so a waiting loader does not go
    // on with the earlier song's chart.
    isReady = false;
    const int id = static_cast<int>(idMusic);
    const std::string& dataFolder = engine().dataFolder();
    chartSource = chartPath(dataFolder, contentNames.textName(idMusic), chartSuffix(type_Difficult));
    takeChart(idMusic,
              readChartFor(dataFolder, id, contentNames.textName(idMusic), chartSuffix(type_Difficult)));
}

// idMusic only decides which of the two chart forms the file is parsed as; neither iD_MUSIC nor
// test mode plays a part.
void ObjectPooling::LoadChartFile(const std::string& path, ID_MUSIC idMusic) {
    isReady = false;
    chartSource = path;
    if (usesVersion4Form(static_cast<int>(idMusic))) {
        auto chart = readVersion4Chart(path);
        takeChart(idMusic, chart ? platform::Result<LoadedChart>(std::move(*chart))
                                 : platform::Result<LoadedChart>(platform::Error{chart.error()}));
    } else {
        auto chart = readBattleChart(path);
        takeChart(idMusic, chart ? platform::Result<LoadedChart>(std::move(*chart))
                                 : platform::Result<LoadedChart>(platform::Error{chart.error()}));
    }
}

// Replaces one of the two chart members and leaves the other as it was, so code that uses a chart
// has to pick the member by form. On success the form comes from the chart itself, on failure from
// idMusic.
void ObjectPooling::takeChart(ID_MUSIC idMusic, platform::Result<LoadedChart> chart) {
    if (chart) {
        lastChartError.clear();
        if (auto* version4 = std::get_if<Version4::Root>(&*chart))
            dataRootBattleSelectVer4 = std::move(*version4);
        else
            dataRootBattleSelect = std::move(std::get<RootBattle>(*chart));
    } else {
        lastChartError = chart.error();
        platform::Log::problem(lastChartError);
        // An empty chart rather than the previous song's notes.
        if (usesVersion4Form(static_cast<int>(idMusic)))
            dataRootBattleSelectVer4 = {};
        else
            dataRootBattleSelect = {};
    }
    // Ready even after a failure: the loader stops waiting and the song screen
    // reads lastChartError.
    isReady = true;
}

std::string ObjectPooling::GetDifficult(DIFFICULT type_Difficult) {
    return std::string(chartSuffix(type_Difficult));
}

ID_BG ObjectPooling::GetIDBg() const {
    if (isTest)
        return idBg_Test;
    if (const BackgroundEmtpy* entry = dataBackground.find(iD_MUSIC))
        return entry->idBG;
    reportNoBackgroundEntry(iD_MUSIC);
    return ID_BG::None;
}

// An own song's opponent wins even over test mode. None there falls through to the test opponent,
// or to the table entry of iD_MUSIC.
ID_ENEMY ObjectPooling::GetIDEnemy() const {
    if (ownSong && ownSongOpponent != ID_ENEMY::None)
        return ownSongOpponent;
    return isTest ? idEnemy_Test : GetIDEnemy(iD_MUSIC);
}

ID_ENEMY ObjectPooling::GetIDEnemy(ID_MUSIC findByMusic) const {
    if (const BackgroundEmtpy* entry = dataBackground.find(findByMusic))
        return entry->idEnemy;
    reportNoBackgroundEntry(findByMusic);
    return ID_ENEMY::None;
}

// Compares with the final track only: for tracks 4, 7, 9 it is true when iD_MUSIC is 9. The empty
// check comes first because back() on an empty list is undefined.
bool ObjectPooling::IsLastSong() const {
    const StoryNewEmpty* story = dataStory.find(idStory);
    if (!story || story->listTracks.empty()) {
        platform::Log::problem("the story table has no tracks for story " +
                               std::to_string(static_cast<int>(idStory)));
        return false;
    }
    return story->listTracks.back() == iD_MUSIC;
}
