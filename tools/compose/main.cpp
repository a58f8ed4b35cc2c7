// singoff_compose: renders the game's songs, charts and sound effects from their scores.
//
//   singoff_compose song <score.json> <data folder>   Music/, Voices/ and the three Data/ charts
//   singoff_compose loop <score.json> <file.ogg>      a seamless instrumental loop
//   singoff_compose effects <folder>                  every sound effect as <folder>/<name>.ogg
//   singoff_compose table <score.json>...             the song table, in the order given
//   singoff_compose loudness <file.ogg>...            loudness and true peak of the tracks played together
//   singoff_compose onsets <score.json> [tempo]       every onset of the rendered song, in seconds
//   singoff_compose render <score.json> <file.ogg> [tempo]
//                                                     music and voices mixed into one track
// where [tempo] retimes the song for the chart maker's tempo tests: --bpm N plays it at another
// tempo, --swing S delays its off-beat sixteenths by S of a sixteenth, --change BAR:BPM changes
// the tempo at the start of bar BAR (from 0), --drift P swells the tempo by up to P percent and
// ebbs it as far, once over the song.
#include "Chart.h"
#include "ChartJson.h"
#include "Loudness.h"
#include "OggReader.h"
#include "OggWriter.h"
#include "Onsets.h"
#include "ScoreError.h"
#include "SongRenderer.h"
#include "SongTable.h"
#include "SoundEffects.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

using namespace compose;

int fail(const std::string& message) {
    std::cerr << "singoff_compose: " << message << "\n";
    return 1;
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path);
    out << text << "\n";
    return static_cast<bool>(out);
}

int song(const std::string& scorePath, const std::filesystem::path& data) {
    auto score = readScore(scorePath);
    if (!score)
        return fail(score.error());
    try {
        Arrangement arranged = arrange(*score);
        for (const char* folder : {"Music", "Voices", "Data"})
            std::filesystem::create_directories(data / folder);
        for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            Chart chart = buildChart(arranged, d);
            auto json = usesVersion4(score->id) ? version4ChartJson(chart, *score, d)
                                                : battleChartJson(chart, *score, d);
            auto path = data / "Data" / (score->textName + "-" + difficultyName(d) + ".json");
            if (!writeText(path, json.dump()))
                return fail(path.string() + ": cannot be written");
        }
        RenderedSong rendered = renderSong(arranged);
        for (auto [track, folder] :
             {std::pair{&rendered.music, "Music"}, std::pair{&rendered.vocals, "Voices"}}) {
            auto written = writeOgg(*track, (data / folder / (score->textName + ".ogg")).string());
            if (!written)
                return fail(written.error());
        }
    } catch (const ScoreError& e) {
        return fail(scorePath + ": " + e.what());
    }
    return 0;
}

int loop(const std::string& scorePath, const std::filesystem::path& out) {
    auto score = readScore(scorePath);
    if (!score)
        return fail(score.error());
    try {
        std::filesystem::create_directories(out.parent_path());
        auto written = writeOgg(renderLoop(arrange(*score)), out.string());
        if (!written)
            return fail(written.error());
    } catch (const ScoreError& e) {
        return fail(scorePath + ": " + e.what());
    }
    return 0;
}

int effects(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& effect : renderSoundEffects()) {
        auto written = writeOgg(effect.sound, (folder / (effect.name + ".ogg")).string());
        if (!written)
            return fail(written.error());
    }
    return 0;
}

int table(int count, char** paths) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        auto score = readScore(paths[i]);
        if (!score)
            return fail(score.error());
        list.push_back(songTableEntry(arrange(*score)));
    }
    std::cout << nlohmann::ordered_json{{"listSong", list}}.dump(2) << "\n";
    return 0;
}

int loudness(int count, char** paths) {
    StereoBuffer sum;
    for (int i = 0; i < count; ++i) {
        auto track = readOgg(paths[i]);
        if (!track)
            return fail(track.error());
        if (sum.frames() < track->frames()) {
            sum.left.resize(track->frames());
            sum.right.resize(track->frames());
        }
        sum.mix(*track, 1.0f);
    }
    Loudness measured = measureLoudness(sum);
    std::cout << nlohmann::ordered_json{{"lufs", measured.lufs}, {"truePeakDb", measured.truePeakDb}}.dump()
              << "\n";
    return 0;
}

// How a test render retimes its score.
struct Retiming {
    std::optional<int> bpm;
    std::optional<double> swing;
    int changeBar = 0;
    int changeBpm = 0;
    // Percent the tempo swells and ebbs by over the song.
    double driftPercent = 0.0;
};

template <typename T> std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The retiming options after the fixed arguments; nothing when one is unknown or out of range.
std::optional<Retiming> retiming(int count, char** args) {
    Retiming r;
    for (int i = 0; i + 1 < count; i += 2) {
        const std::string_view option = args[i], value = args[i + 1];
        if (option == "--bpm") {
            r.bpm = number<int>(value);
            if (!r.bpm || *r.bpm < 40 || *r.bpm > 240)
                return std::nullopt;
        } else if (option == "--swing") {
            r.swing = number<double>(value);
            if (!r.swing || *r.swing < 0.0 || *r.swing > 0.5)
                return std::nullopt;
        } else if (option == "--change") {
            const auto colon = value.find(':');
            const auto bar = number<int>(value.substr(0, colon));
            const auto bpm =
                colon == std::string_view::npos ? std::nullopt : number<int>(value.substr(colon + 1));
            if (!bar || !bpm || *bar < 1 || *bpm < 40 || *bpm > 240)
                return std::nullopt;
            r.changeBar = *bar;
            r.changeBpm = *bpm;
        } else if (option == "--drift") {
            const auto percent = number<double>(value);
            if (!percent || *percent < 0.0 || *percent > 10.0)
                return std::nullopt;
            r.driftPercent = *percent;
        } else {
            return std::nullopt;
        }
    }
    if (count % 2 != 0)
        return std::nullopt;
    return r;
}

// The score laid out with a retiming applied; `score` must outlive it.
Arrangement retimed(Score& score, const Retiming& r) {
    if (r.bpm)
        score.bpm = *r.bpm;
    if (r.swing)
        score.swing = *r.swing;
    Arrangement arranged = arrange(score);
    if (r.changeBar > 0) {
        if (r.changeBar >= static_cast<int>(arranged.bars.size()))
            throw ScoreError("the tempo change lies after the song's last bar");
        arranged.grid.changeStep = r.changeBar * 16;
        arranged.grid.changeBpm = r.changeBpm;
    }
    if (r.driftPercent > 0.0) {
        arranged.grid.drift = r.driftPercent / 100.0;
        arranged.grid.driftSteps = arranged.totalSteps();
    }
    return arranged;
}

int onsets(const std::string& scorePath, const Retiming& r) {
    auto score = readScore(scorePath);
    if (!score)
        return fail(score.error());
    try {
        std::cout.precision(6);
        for (double seconds : onsetTimes(retimed(*score, r)))
            std::cout << std::fixed << seconds << "\n";
    } catch (const ScoreError& e) {
        return fail(scorePath + ": " + e.what());
    }
    return 0;
}

int render(const std::string& scorePath, const std::filesystem::path& out, const Retiming& r) {
    auto score = readScore(scorePath);
    if (!score)
        return fail(score.error());
    try {
        RenderedSong rendered = renderSong(retimed(*score, r));
        rendered.music.mix(rendered.vocals, 1.0f);
        if (out.has_parent_path())
            std::filesystem::create_directories(out.parent_path());
        auto written = writeOgg(rendered.music, out.string());
        if (!written)
            return fail(written.error());
    } catch (const ScoreError& e) {
        return fail(scorePath + ": " + e.what());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "song" && argc == 4)
        return song(argv[2], argv[3]);
    if (command == "loop" && argc == 4)
        return loop(argv[2], argv[3]);
    if (command == "effects" && argc == 3)
        return effects(argv[2]);
    if (command == "table" && argc >= 3)
        return table(argc - 2, argv + 2);
    if (command == "loudness" && argc >= 3)
        return loudness(argc - 2, argv + 2);
    if (command == "onsets" && argc >= 3)
        if (auto r = retiming(argc - 3, argv + 3))
            return onsets(argv[2], *r);
    if (command == "render" && argc >= 4)
        if (auto r = retiming(argc - 4, argv + 4))
            return render(argv[2], argv[3], *r);
    return fail("usage: singoff_compose song <score> <data> | loop <score> <ogg> | effects <folder> | table "
                "<score>... | loudness <ogg>... | onsets <score> [tempo] | render <score> <ogg> [tempo], "
                "tempo: --bpm 40-240 --swing 0-0.5 --change BAR:BPM --drift 0-10 (percent)");
}
