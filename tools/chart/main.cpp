// singoff-chart: where the notes of an audio file begin.
//
//   singoff-chart --onsets FILE                 every onset time in seconds, one per line
//   singoff-chart --onsets FILE --against REF   precision, recall and F-measure against known onset
//                                               times (one per line) at +-50 ms and +-25 ms
//   singoff-chart --tempo FILE                  the tempo in beats per minute and the first beat,
//                                               then each tempo change: its time and new tempo
//   singoff-chart FILE [-o DIR]                 NAME-easy, -normal and -hard battle charts of FILE
#include "analysis/ChartMaker.h"
#include "analysis/OfflineAnalysis.h"
#include "analysis/OnsetDetector.h"
#include "analysis/OnsetScore.h"
#include "analysis/PlayableCharts.h"
#include "analysis/TempoEstimator.h"
#include "chart/ChartJson.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/json/JsonRecord.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Exit status for each failure here, including a chart that cannot be written.
constexpr int BAD_INPUT = 2;
// The rate the game's mixer plays at, so onsets are found in the audio the player hears.
constexpr int RATE = 48000;

const char* USAGE =
    "usage: singoff-chart FILE [-o DIR] | --onsets FILE [--against REFERENCE] | --tempo FILE\n"
    "\n"
    "Finds where the notes of an audio file begin.\n"
    "\n"
    "With FILE alone, writes its charts NAME-easy.json, NAME-normal.json and\n"
    "NAME-hard.json (battle form) to DIR (default: the current folder).\n"
    "\n"
    "options:\n"
    "  --help               show this help and exit\n"
    "  -o DIR               the folder the charts go to\n"
    "  --onsets FILE        print every onset of FILE in seconds, one per line\n"
    "  --against REFERENCE  instead, score the onsets against the times in REFERENCE\n"
    "                       (seconds, one per line): precision, recall and F-measure\n"
    "                       at +-50 ms and +-25 ms, one-to-one matching\n"
    "  --tempo FILE         print the tempo of FILE (beats per minute) and the time of\n"
    "                       its first beat in seconds, then a line for each tempo\n"
    "                       change: the time it changes at and the new tempo\n";

// Returns the exit status, so a caller can report and leave in one statement.
int fail(const std::string& message) {
    std::cerr << "singoff-chart: " << message << "\n";
    return BAD_INPUT;
}

// Reads numbers until one cannot be read. Only running out of input counts as success: "1.5 x 2.0"
// stops at the x and returns false, with 1.5 already in times. An empty file succeeds and adds
// nothing.
bool readTimes(const std::string& path, std::vector<double>& times) {
    std::ifstream in(path);
    if (!in)
        return false;
    double t = 0.0;
    while (in >> t)
        times.push_back(t);
    return in.eof();
}
// Writes through a temporary file, so a chart is whole or absent.
bool writeFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary file sits beside its target, so the rename stays within one folder.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        // The inner block ends the stream's life, which flushes and closes the file before it is
        // renamed.
        std::ofstream out(temporary, std::ios::binary);
        out << text << "\n";
        if (!out)
            return false;
    }
    std::error_code error;
    // The overload with an error code reports a failed rename as a value, not as an exception.
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// Builds the three levels in memory and checks them together before the first is written, so
// refused audio leaves no chart behind. If a later write fails, the levels written before it stay
// in the folder.
int writeCharts(const std::string& file, const std::string& folder, const platform::AudioClip& clip) {
    const std::string name = std::filesystem::path(file).stem().string();
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, opening the first chart
    // fails and is reported below.
    std::filesystem::create_directories(folder, error);
    static const char* const SUFFIX[] = {"easy", "normal", "hard"};
    const ChartMaker::Charts charts = ChartMaker::FromAudio(clip, name);
    // What the game would refuse to play is not written either.
    if (std::string problem = playable_charts::problem(charts, file, clip.length()); !problem.empty())
        return fail(problem);
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        // Difficulty counts from 1 and both arrays from 0, so difficulty 2 takes levels[1] and the
        // suffix "normal".
        const RootBattle& chart = charts.levels[static_cast<std::size_t>(difficulty - 1)];
        const std::filesystem::path path =
            std::filesystem::path(folder) / (name + "-" + SUFFIX[difficulty - 1] + ".json");
        if (!writeFile(path, platform::recordText(chart)))
            return fail(path.string() + ": cannot be written");
        // Notes are stored by section, so the printed total is summed over the sections.
        int notes = 0;
        for (const NoteBattle& section : chart.song.notes)
            notes += static_cast<int>(section.sectionNotes.size());
        std::printf("%s: %d notes at %d bpm\n", path.string().c_str(), notes, chart.song.bpm);
    }
    return 0;
}

} // namespace

// Reads the arguments, decodes and checks the audio, then takes one of three paths: tempo, charts
// or onsets. Tempo is tested first, so it wins when --onsets is given too.
int main(int argc, char** argv) {
    std::string file, reference, folder = ".";
    bool tempoOnly = false, onsetsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::cout << USAGE;
            return 0;
        }
        // These options need an argument after them. As the last word on the line, one of them
        // misses this branch and reaches the error below. The nested choice picks the string that
        // receives the value: --onsets and --tempo both set the file, so the later of the two
        // decides which file is read.
        if ((arg == "--onsets" || arg == "--against" || arg == "--tempo" || arg == "-o") && i + 1 < argc) {
            (arg == "--against" ? reference : arg == "-o" ? folder : file) = argv[++i];
            tempoOnly = tempoOnly || arg == "--tempo";
            onsetsOnly = onsetsOnly || arg == "--onsets";
            continue;
        }
        // A plain word is the file only while none is set; a second one is an error.
        if (!arg.starts_with("-") && file.empty()) {
            file = arg;
            continue;
        }
        return fail("unknown or incomplete option " + std::string(arg) + "\n" + USAGE);
    }
    if (file.empty())
        return fail(std::string("no audio file given\n") + USAGE);

    // The three modes work on this same decoded clip, so it is made and checked before a mode is
    // chosen.
    auto decoded = platform::decodeAudioFile(file, RATE);
    if (!decoded)
        return fail(decoded.error());
    if (platform::Status usable = OfflineAnalysis::Check(**decoded, file); !usable)
        return fail(usable.error());
    if (tempoOnly) {
        // One settings object serves both calls, because the tracker must be told the frame rate
        // at which the flux was computed.
        const OnsetSettings settings;
        const OnsetAnalysis analysis = OnsetDetector::Analyse(**decoded, settings);
        const TempoMap map = TempoEstimator::Track(analysis.flux, settings.framesPerSecond, analysis.onsets);
        // The first segment is the opening tempo, so the map must hold at least one. The loop
        // starts at 1 to print just the changes.
        const Tempo& opening = map.segments.front().tempo;
        std::printf("%.2f bpm, first beat at %.3f s\n", opening.bpm, opening.firstBeat);
        for (std::size_t k = 1; k < map.segments.size(); ++k)
            std::printf("at %.3f s: %.2f bpm\n", map.segments[k].from, map.segments[k].tempo.bpm);
        return 0;
    }
    // Charts are the default mode; the reference is consulted only past this point.
    if (!onsetsOnly)
        return writeCharts(file, folder, **decoded);
    const std::vector<Onset> onsets = OnsetDetector::Detect(**decoded);

    if (reference.empty()) {
        for (const Onset& onset : onsets)
            std::printf("%.4f\n", onset.time);
        return 0;
    }
    std::vector<double> known;
    if (!readTimes(reference, known))
        return fail(reference + ": not a list of times in seconds");
    // Scoring compares plain times, so the detected onsets are reduced to theirs.
    std::vector<double> found;
    for (const Onset& onset : onsets)
        found.push_back(onset.time);
    // Tolerances are in seconds and printed in milliseconds, 0.050 as 50. An onset 40 ms from its
    // reference time lies within the first and outside the second.
    for (double tolerance : {0.050, 0.025}) {
        const OnsetScore score = ScoreOnsets(found, known, tolerance);
        std::printf(
            "+-%2.0f ms: precision %.3f recall %.3f F %.3f (%d of %d known, %d found, mean error %+.1f ms)\n",
            tolerance * 1000.0, score.precision(), score.recall(), score.fMeasure(), score.matched,
            score.reference, score.detected, score.meanError * 1000.0);
    }
    return 0;
}
