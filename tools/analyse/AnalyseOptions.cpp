/*
 * Turns the command line into settings in one pass from left to right. An option with a value
 * consumes the argument after it through a local helper, whole numbers go through a bounded
 * parser, and the first bad argument ends the pass with an error. Whether a file was named is
 * judged after the loop, because the help flag that excuses its absence may stand anywhere.
 */
#include "AnalyseOptions.h"

#include "analysis/SpectrumExtractor.h"

#include <charconv>
#include <string_view>

namespace {
// Accepts the text only if all of it is a decimal integer within low and high: "120" passes, while
// "120x" leaves the end pointer short of the text's end and fails. On failure out is untouched.
bool parseInt(std::string_view text, int low, int high, int& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}
} // namespace

std::string AnalyseOptions::Usage() {
    return "usage: singoff-analyse FILE [--bpm N] [--base-band B] [--fill-gap] [--smooth] [-o DIR]\n"
           "\n"
           "Analyses an audio file (Ogg Vorbis or WAV) as the game's analysis scene does while the song\n"
           "plays, without playing it, and writes three assets named after the file:\n"
           "  <name>_Bands.json  12 band energies for every 1/60 s frame\n"
           "  <name>_Peaks.json  the peaks of every band\n"
           "  <name>_Notes.json  note times at the tempo\n"
           "\n"
           "  --bpm N        tempo in beats per minute, 30 to 300 (default 90); notes keep one beat apart\n"
           "  --base-band B  band 0 to 11 whose peaks form the backbone of the notes (default 2)\n"
           "  --fill-gap     fill gaps between notes with notes one beat apart\n"
           "  --smooth       limit how fast the bands fall before peaks are found\n"
           "  -o DIR         folder of the assets (default: $XDG_DATA_HOME/singoff/analysis, where\n"
           "                 'singoff --demo NAME' finds them)\n"
           "  --help         show this help\n"
           "\n"
           "Exit status: 0 when the assets are written, 2 for a bad option or a file that cannot be "
           "analysed\n"
           "(nothing is written then).\n";
}

platform::Result<AnalyseOptions> AnalyseOptions::Parse(int argc, const char* const* argv) {
    AnalyseOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves the loop's own index, so the value is not read again as an argument. It takes
        // whatever comes next, even another option: "--bpm --smooth" hands "--smooth" to parseInt,
        // which rejects it.
        const auto value = [&](std::string_view& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option elsewhere on the line still ends in an
            // error.
            options.help = true;
        } else if (arg == "--fill-gap") {
            options.settings.fillTheGap = true;
        } else if (arg == "--smooth") {
            options.settings.smooth = true;
        } else if (arg == "--bpm") {
            if (!value(v) || !parseInt(v, SO_Notes::MIN_BPM, SO_Notes::MAX_BPM, options.settings.bpm))
                return platform::Error{"--bpm needs a whole number from 30 to 300"};
        } else if (arg == "--base-band") {
            if (!value(v) || !parseInt(v, 0, SpectrumExtractor::NUM_BANDS - 1, options.settings.baseBand))
                return platform::Error{"--base-band needs a band from 0 to 11"};
        } else if (arg == "-o") {
            if (!value(v) || v.empty())
                return platform::Error{"-o needs a folder"};
            options.outputFolder = v;
        } else if (arg.starts_with("-") && arg.size() > 1) {
            // A lone "-" has size 1, misses this branch and is treated as a file name below.
            return platform::Error{"unknown option " + std::string(arg)};
        } else if (!options.file.empty()) {
            return platform::Error{"one audio file at a time (got " + options.file + " and " +
                                   std::string(arg) + ")"};
        } else {
            options.file = arg;
        }
    }
    if (options.file.empty() && !options.help)
        return platform::Error{"no audio file given"};
    return options;
}
