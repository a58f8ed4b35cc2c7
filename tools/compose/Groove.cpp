/*
 * Scores every step of the song by how strongly the band strikes it. grooveStrength adds up the
 * drum, bass and keys strikes of each bar in a single array indexed by song step, then raises the
 * struck steps by their place in the bar. Patterns are read through patternAt, which repeats them
 * across the part.
 */
#include "Groove.h"

#include <cctype>
#include <map>
#include <string>

namespace compose {
namespace {

// An accent counts in full, so a snare 'X' gives 3.0, an 'x' 2.1 and an 'o' 0.75. Instruments not
// in the table weigh as much as a hat.
double hitWeight(const std::string& instrument, char c) {
    static const std::map<std::string, double> weights{{"kick", 3.0}, {"snare", 3.0}, {"clap", 2.5},
                                                       {"tom", 2.0},  {"crash", 2.5}, {"rim", 1.2},
                                                       {"open", 1.2}, {"hat", 1.0}};
    auto it = weights.find(instrument);
    double weight = it == weights.end() ? 1.0 : it->second;
    switch (c) {
    case 'X':
        return weight;
    case 'x':
        return weight * 0.7;
    case 'o':
        return weight * 0.25;
    default:
        return 0.0;
    }
}

// Where a step falls in the bar: the downbeat, then the half bar, the beats and the eighths.
double metricWeight(int step) {
    // The tests run from the widest spacing down, since a multiple of 16 also passes the later
    // ones.
    if (step % 16 == 0)
        return 2.0;
    if (step % 8 == 0)
        return 1.5;
    if (step % 4 == 0)
        return 1.0;
    return step % 2 == 0 ? 0.4 : 0.0;
}

// Wraps on every step, so a pattern need not fill whole bars: 8 characters play twice in a bar. An
// empty pattern would divide by zero.
char patternAt(const std::string& pattern, const Bar& bar, int s) {
    return pattern[(static_cast<std::size_t>(bar.barInPart * 16) + static_cast<std::size_t>(s)) %
                   pattern.size()];
}

} // namespace

std::vector<double> grooveStrength(const Arrangement& song) {
    const Score& score = *song.score;
    std::vector<double> strength(static_cast<std::size_t>(song.totalSteps()), 0.0);
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const Bar& bar = song.bars[b];
        auto at = [&](int s) -> double& { return strength[b * 16 + static_cast<std::size_t>(s)]; };
        const std::string& drums = bar.drumPattern();
        if (!drums.empty())
            for (const auto& [instrument, hits] : score.drums.at(drums))
                for (int s = 0; s < 16; ++s)
                    at(s) += hitWeight(instrument, patternAt(hits, bar, s));
        // A bass or keys strike is a digit or an x; '-' holds and '.' rests.
        if (!bar.part->bass.empty())
            for (int s = 0; s < 16; ++s)
                if (std::isdigit(
                        static_cast<unsigned char>(patternAt(score.bass.at(bar.part->bass), bar, s))))
                    at(s) += 1.2;
        if (!bar.part->keys.empty())
            for (int s = 0; s < 16; ++s) {
                char c = patternAt(score.keys.at(bar.part->keys), bar, s);
                if (c == 'x' || c == 'X' || c == 'a')
                    at(s) += 0.8;
            }
        // Runs after all layers are summed, so an unstruck step stays exactly 0, which
        // candidates() tests for to find open steps. A downbeat with kick 'X', hat 'x' and a bass
        // note scores 3.0 + 0.7 + 1.2 + 2.0 = 6.9.
        for (int s = 0; s < 16; ++s)
            if (at(s) > 0)
                at(s) += metricWeight(s);
    }
    return strength;
}

} // namespace compose
