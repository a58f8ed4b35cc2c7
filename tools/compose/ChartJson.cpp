/*
 * Converts a laid-out chart and its score into one of two JSON documents. Both builders walk the
 * chart's sections in order, turn each into an object of 16 steps with its notes written by
 * noteEntries, then wrap the list with the song's names and tempo. ordered_json keeps keys in the
 * order they are inserted, so reordering an initializer changes the output text. Neither builder
 * calls usesVersion4, so picking the form is left to the caller.
 */
#include "ChartJson.h"

namespace compose {
namespace {

using nlohmann::ordered_json;

// Scroll speed the chart editor would show; the game keeps it but does not play by it.
double editorSpeed(Difficulty difficulty) {
    // The enum runs from 1 to 3, so easy gives 1.0, normal 1.3 and hard 1.6.
    return 1.0 + 0.3 * (static_cast<int>(difficulty) - 1);
}

ordered_json noteEntries(const ChartSection& section) {
    // Starting from an explicit array makes a section without notes come out as an empty array
    // instead of null. Each note becomes a bare triple, so position alone carries the meaning, and
    // the sung flag is dropped.
    ordered_json notes = ordered_json::array();
    for (const auto& note : section.notes)
        notes.push_back({note.timeMs, note.lane, note.sustainMs});
    return notes;
}

} // namespace

bool usesVersion4(int songId) {
    return songId == 23 || songId == 24 || songId == 25 || songId == 32;
}

ordered_json battleChartJson(const Chart& chart, const Score& score, Difficulty difficulty) {
    ordered_json sections = ordered_json::array();
    for (const auto& section : chart.sections)
        sections.push_back({{"lengthInSteps", 16},
                            {"bpm", score.bpm},
                            {"changeBPM", false},
                            {"mustHitSection", section.mustHitSection},
                            {"sectionNotes", noteEntries(section)},
                            {"typeOfSection", 0}});
    int count = static_cast<int>(chart.sections.size());
    ordered_json song{{"song", score.name},
                      {"notes", sections},
                      {"bpm", score.bpm},
                      {"sections", count},
                      {"needsVoices", true},
                      {"player1", score.player.character},
                      {"player2", score.opponent.character},
                      {"speed", editorSpeed(difficulty)},
                      {"validScore", true},
                      {"sectionLengths", ordered_json::array()}};
    // The section list, its count and the tempo appear both inside song and beside it; the two
    // copies must stay equal.
    return ordered_json{{"song", song}, {"bpm", score.bpm}, {"sections", count}, {"notes", sections}};
}

ordered_json version4ChartJson(const Chart& chart, const Score& score, Difficulty difficulty) {
    ordered_json sections = ordered_json::array();
    for (const auto& section : chart.sections)
        sections.push_back({{"lengthInSteps", 16},
                            {"sectionNotes", noteEntries(section)},
                            {"mustHitSection", section.mustHitSection},
                            {"typeOfSection", 0},
                            {"altAnim", false},
                            {"changeBPM", false},
                            {"bpm", score.bpm}});
    ordered_json song{{"player1", score.player.character},
                      {"player2", score.opponent.character},
                      {"notes", sections},
                      {"song", score.name},
                      {"stage", score.textName},
                      {"needsVoices", true},
                      {"validScore", true},
                      {"speed", editorSpeed(difficulty)},
                      {"bpm", score.bpm}};
    return ordered_json{{"song", song}};
}

} // namespace compose
