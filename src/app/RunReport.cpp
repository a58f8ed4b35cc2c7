/*
 * Turns a recorder's songs into one JSON object, and writes finished text to a file or stdout.
 * runReport walks the songs once, giving each an entry while it adds up tallies and misses.
 * putCounts writes the same members for a song and for the whole run, so both have one shape.
 */
#include "app/RunReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "app/RunRecorder.h"
#include "state/Difficulties.h"
#include "state/HitErrors.h"

namespace {

std::string difficultyName(int difficulty) {
    const DifficultyEntry* entry = findDifficulty(static_cast<DIFFICULT>(difficulty));
    return entry != nullptr ? std::string(entry->name) : "none";
}

void putCounts(nlohmann::json& out, float score, int misses, const SongTally& tally) {
    out["score"] = reportPoints(score);
    out["misses"] = misses;
    out["sick"] = tally.sick;
    out["good"] = tally.good;
    out["bad"] = tally.bad;
    out["shit"] = tally.shit;
    out["maxCombo"] = tally.maxCombo;
    out["playerNotes"] = tally.playerNotes;
    nlohmann::json errors = nlohmann::json::array();
    // Worked out in double and rounded to three decimals: 12.34567 is listed as 12.346. The mean
    // and deviation below come from the unrounded values.
    for (const float e : tally.hitErrorsMs)
        errors.push_back(std::round(e * 1000.0) / 1000.0);
    out["hitErrorsMs"] = std::move(errors);
    const HitErrorStats stats = hitErrorStats(tally.hitErrorsMs);
    out["meanErrorMs"] = stats.meanMs;
    out["stdErrorMs"] = stats.stdMs;
    out["accuracy"] = accuracyPercent(tally.sick, tally.good, tally.bad, tally.shit, misses);
}

} // namespace

long long reportPoints(float points) {
    // 2^63 is exact in a float; every float below it converts exactly.
    constexpr float LIMIT = 9223372036854775808.0f;
    if (std::isnan(points))
        return 0;
    // The limit itself is clamped here, being one more than the largest long long. The lower test
    // leaves -2^63 out, since that is exactly the smallest one.
    if (points >= LIMIT)
        return std::numeric_limits<long long>::max();
    if (points < -LIMIT)
        return std::numeric_limits<long long>::min();
    // The cast drops the fraction towards zero: 350.9 gives 350.
    return static_cast<long long>(points);
}

nlohmann::json runReport(const RunRecorder& recorder, const std::string& result, const std::string& message) {
    nlohmann::json out;
    out["result"] = result;
    if (!message.empty())
        out["message"] = message;

    SongTally total;
    int misses = 0;
    // Replaced by each song's runScore, while misses are summed: run scores of 1000 then 2500 with
    // 2 then 3 misses report 2500 and 5.
    float score = 0.0f;
    nlohmann::json songs = nlohmann::json::array();
    for (const SongSummary& song : recorder.songs) {
        nlohmann::json entry;
        entry["song"] = song.song;
        entry["difficulty"] = difficultyName(song.difficulty);
        entry["result"] = song.result;
        putCounts(entry, song.score, song.misses, song.tally);
        entry["health"] = song.health;
        songs.push_back(std::move(entry));

        total.add(song.tally);
        misses += song.misses;
        // A story carries its score from song to song: the run's score is the last total.
        score = song.runScore;
    }
    putCounts(out, score, misses, total);
    // back() on an empty list is undefined, so a run without songs has no health member.
    if (!recorder.songs.empty())
        out["health"] = recorder.songs.back().health;
    out["songs"] = std::move(songs);
    return out;
}

bool writeRunReport(const std::string& path, const std::string& text) {
    if (path == "-")
        return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // A full disk refuses the bytes only when the buffer goes out, at the close.
    file.close();
    // A failed open, write or close each leaves the stream's fail state set, so this one test
    // covers all three.
    return !file.fail();
}
