#include "Chart.h"

#include "Groove.h"
#include "LaneChooser.h"
#include "LaneClearance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace compose {
namespace {

// A syllable is charted with a trail when it is both long in the bar (steps) and long in time (ms):
// a half note at a fast tempo trails, a quarter note at a slow one stays a tap.
struct TrailRule {
    int minSteps;
    double minMs;
};

TrailRule trailRule(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return {8, 900.0};
    case Difficulty::Normal:
        return {6, 600.0};
    case Difficulty::Hard:
        return {4, 600.0};
    }
    return {6, 600.0};
}

// How busy a difficulty is while a side sings: notes per second of an ordinary part (scaled by the
// part's intensity and the song's challenge), the most any bar may reach, and the closest two
// consecutive notes may be.
struct Density {
    double perSecond;
    double maxPerSecond;
    int minSteps;
    double minMs;
};

Density density(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return {1.75, 2.6, 2, 250.0};
    case Difficulty::Normal:
        return {3.0, 4.4, 2, 160.0};
    case Difficulty::Hard:
        return {5.0, 8.0, 1, 95.0};
    }
    return {3.0, 4.4, 2, 160.0};
}

// Below about 100 bpm a sixteenth is slow enough for normal's streams.
constexpr double SLOW_STEP_MS = 150.0;

// From this intensity a part is a climax: its charts strike chords on the half bars.
constexpr double CLIMAX_INTENSITY = 1.4;

// A step a chart may place a note on, while one side sings.
struct Candidate {
    int step = 0;
    double rank = 0;
    int phrase = 0;
    const SungNote* syllable = nullptr;
    bool firstOfPhrase = false;
    int lane = 0; // the lane it asks for
};

bool held(const Arrangement& song, const SungNote& note, Difficulty difficulty) {
    const TrailRule rule = trailRule(difficulty);
    double length = song.grid.timeMs(note.step + note.steps) - song.grid.timeMs(note.step);
    return note.steps >= rule.minSteps && length >= rule.minMs;
}

double intensityAt(const Arrangement& song, int step) {
    return song.bars[static_cast<std::size_t>(step / 16)].part->intensity;
}

// Every step of each phrase from its first syllable to the end of its last: the syllables ranked above
// the band's strikes, the phrase's opening above all. Lanes follow the melody on syllables and walk
// across the receptors on the band's steps.
std::vector<Candidate> candidates(const Arrangement& song) {
    const std::vector<double> groove = grooveStrength(song);
    std::vector<Candidate> out;
    int lane = 0, walk = 1;
    for (std::size_t i = 0; i < song.sung.size();) {
        std::size_t end = i;
        while (end < song.sung.size() && song.sung[end].phrase == song.sung[i].phrase)
            ++end;
        const SungNote& first = song.sung[i];
        const SingerVoice& voice =
            first.singer == Singer::Opponent ? song.score->opponent : song.score->player;
        int windowEnd = song.sung[end - 1].step + song.sung[end - 1].steps;
        std::size_t next = i;
        for (int step = first.step; step < windowEnd; ++step) {
            Candidate c{step, groove[static_cast<std::size_t>(step)], first.phrase};
            if (next < end && song.sung[next].step == step) {
                c.syllable = &song.sung[next];
                c.firstOfPhrase = next == i;
                lane = c.firstOfPhrase
                           ? firstLane(c.syllable->midi - song.score->key - 12 * (voice.octave + 1))
                           : nextLane(lane, song.sung[next - 1].midi, c.syllable->midi);
                c.rank += c.firstOfPhrase ? 20.0 : 10.0;
                ++next;
            } else if (c.rank == 0.0) {
                c.rank = step % 2 == 0 ? 0.1 : 0.05; // a step the band leaves open, for streams
            }
            // The band's notes roll across the receptors, turning at every syllable: a roll comes back
            // to a lane only after the other three, so it keeps clear of the arrow before.
            if (c.syllable)
                walk = -walk;
            else
                lane = (lane + walk + 4) % 4;
            c.lane = lane;
            out.push_back(c);
        }
        i = end;
    }
    return out;
}

// Keeps the best-ranked steps of each phrase's stretch of each bar up to the difficulty's density.
std::vector<Candidate> select(const Arrangement& song, const std::vector<Candidate>& pool,
                              Difficulty difficulty, double scale) {
    const Density d = density(difficulty);
    const double stepSeconds = song.grid.stepMs() / 1000.0;
    std::vector<Candidate> kept;
    std::set<int> keptSteps;
    auto fits = [&](const Candidate& c) {
        auto after = keptSteps.lower_bound(c.step);
        auto clear = [&](int other) {
            return std::abs(other - c.step) >= (song.grid.stepMs() >= SLOW_STEP_MS ? 1 : d.minSteps) &&
                   std::abs(song.grid.timeMs(other) - song.grid.timeMs(c.step)) >= d.minMs;
        };
        if (after != keptSteps.end() && !clear(*after))
            return false;
        return after == keptSteps.begin() || clear(*std::prev(after));
    };
    // Inside a held syllable easy leaves the other hand free.
    std::vector<std::pair<int, int>> holds;
    if (difficulty == Difficulty::Easy)
        for (const auto& c : pool)
            if (c.syllable && held(song, *c.syllable, difficulty))
                holds.emplace_back(c.step, c.step + c.syllable->steps);
    auto insideHold = [&](int step) {
        return std::any_of(holds.begin(), holds.end(),
                           [&](auto h) { return step > h.first && step < h.second; });
    };
    // Notes a bar owes or is owed: a bar that cannot hold its share (a rest, a long hold) hands it to
    // the next, and a bar that must take more (every syllable on normal) takes it from the next.
    double credit = 0;
    for (std::size_t i = 0; i < pool.size();) {
        std::size_t end = i;
        while (end < pool.size() && pool[end].phrase == pool[i].phrase &&
               pool[end].step / 16 == pool[i].step / 16)
            ++end;
        int from = pool[i].step;
        double rate =
            std::min(d.perSecond * scale * intensityAt(song, from) * song.score->challenge, d.maxPerSecond);
        // The whole bar counts: the breath at a phrase's end is part of how busy it feels.
        const double share = rate * 16 * stepSeconds;
        credit = std::clamp(credit + share, 0.0, 2 * share);
        auto budget = static_cast<std::size_t>(std::lround(credit));
        std::vector<const Candidate*> ranked;
        for (std::size_t k = i; k < end; ++k)
            ranked.push_back(&pool[k]);
        // Normal and hard chart every syllable, however thin the band's part of the bar gets.
        if (difficulty != Difficulty::Easy)
            budget = std::max<std::size_t>(budget, std::count_if(ranked.begin(), ranked.end(), [](auto* c) {
                                               return c->syllable != nullptr;
                                           }));
        std::stable_sort(ranked.begin(), ranked.end(), [](auto* a, auto* b) { return a->rank > b->rank; });
        std::size_t taken = 0;
        for (const Candidate* c : ranked) {
            if (taken >= std::max<std::size_t>(budget, 1))
                break;
            // Off-beat sixteenths are for hard, and for normal only at a slow tempo.
            bool offGrid = !c->syllable && c->step % 2 == 1 &&
                           (difficulty == Difficulty::Easy ||
                            (difficulty == Difficulty::Normal && song.grid.stepMs() < SLOW_STEP_MS));
            if (offGrid || (!c->firstOfPhrase && insideHold(c->step)) || !fits(*c))
                continue;
            keptSteps.insert(c->step);
            kept.push_back(*c);
            ++taken;
        }
        credit -= static_cast<double>(taken);
        i = end;
    }
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.step < b.step; });
    return kept;
}

// Two lanes at once: hard on each phrase's opening and each downbeat, and on every half bar of a climax;
// normal on the openings of a climax.
bool chord(const Arrangement& song, const Candidate& c, Difficulty difficulty) {
    bool climax = intensityAt(song, c.step) >= CLIMAX_INTENSITY;
    if (difficulty == Difficulty::Hard)
        return c.firstOfPhrase || c.step % 16 == 0 || (climax && c.step % 8 == 0);
    return difficulty == Difficulty::Normal && climax && c.firstOfPhrase;
}

// Lanes to try for a note that asks for `lane`: itself, its neighbour on the same side, then the rest.
std::array<int, 4> lanePreference(int lane) {
    int side = lane ^ 1;
    std::array<int, 4> order{lane, side, 0, 0};
    std::size_t k = 2;
    for (int l = 0; l < 4; ++l)
        if (l != lane && l != side)
            order[k++] = l;
    return order;
}

void add(Chart& chart, int step, ChartNote note) {
    chart.sections[static_cast<std::size_t>(step / 16)].notes.push_back(note);
}

// Lays the picked steps out on lanes: the lane a step asks for when its receptor is free in time,
// else the nearest free one; a step with no free lane is left out. Syllables are laid first, so the
// band's notes and the chords fill the lanes the melody leaves free.
Chart placeNotes(const Arrangement& song, const std::vector<Candidate>& picked, Difficulty difficulty) {
    Chart chart;
    bool playerSection = false;
    for (const auto& bar : song.bars) {
        if (bar.singer)
            playerSection = *bar.singer == Singer::Player;
        chart.sections.push_back(ChartSection{playerSection, {}});
    }
    const LaneClearance clearance(difficulty);
    // Per lane, the spans of time its receptor is taken: from an arrow's arrival to when it is free.
    std::array<std::vector<std::pair<double, double>>, 4> taken;
    std::vector<int> placedLane(picked.size(), -1);
    auto place = [&](std::size_t k, int lane) {
        const Candidate& c = picked[k];
        const double time = song.grid.timeMs(c.step);
        double sustain = 0.0;
        if (c.syllable && held(song, *c.syllable, difficulty))
            sustain = song.grid.timeMs(c.step + c.syllable->steps - 1) - time;
        const bool player = chart.sections[static_cast<std::size_t>(c.step / 16)].mustHitSection;
        ChartNote note{time, lane, sustain, c.syllable != nullptr};
        std::pair<double, double> span{clearance.entersMs(note, player), clearance.freeFromMs(note, player)};
        auto& spans = taken[static_cast<std::size_t>(lane)];
        if (lane == placedLane[k] || std::any_of(spans.begin(), spans.end(), [&](auto& other) {
                return span.first < other.second && other.first < span.second;
            }))
            return false;
        spans.push_back(span);
        add(chart, c.step, note);
        return true;
    };
    for (bool sung : {true, false})
        for (std::size_t k = 0; k < picked.size(); ++k)
            if ((picked[k].syllable != nullptr) == sung)
                for (int lane : lanePreference(picked[k].lane))
                    if (place(k, lane)) {
                        placedLane[k] = lane;
                        break;
                    }
    for (std::size_t k = 0; k < picked.size(); ++k)
        if (placedLane[k] >= 0 && chord(song, picked[k], difficulty))
            for (int lane : lanePreference(partnerLane(placedLane[k])))
                if (place(k, lane))
                    break;
    for (auto& section : chart.sections)
        std::stable_sort(section.notes.begin(), section.notes.end(),
                         [](const ChartNote& x, const ChartNote& y) { return x.timeMs < y.timeMs; });
    return chart;
}

} // namespace

std::string difficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return "easy";
    case Difficulty::Normal:
        return "normal";
    case Difficulty::Hard:
        return "hard";
    }
    return "easy";
}

double playerNotesPerSecond(const Chart& chart, const BeatGrid& grid) {
    std::size_t notes = 0, bars = 0;
    for (const auto& section : chart.sections)
        if (section.mustHitSection && !section.notes.empty()) {
            notes += section.notes.size();
            ++bars;
        }
    return bars == 0 ? 0.0
                     : static_cast<double>(notes) / (static_cast<double>(bars) * 16 * grid.stepMs() / 1000.0);
}

Chart buildChart(const Arrangement& song, Difficulty difficulty) {
    // Each difficulty is tuned until its player side reaches its density, then the next easier one
    // picks from its notes: what a song leaves out of its phrases (rests, long holds, busy receptors)
    // differs from song to song, so a fixed rate would not land on the target.
    std::vector<Candidate> pool = candidates(song);
    for (Difficulty level : {Difficulty::Hard, Difficulty::Normal, Difficulty::Easy}) {
        const double target = density(level).perSecond * song.score->challenge;
        double scale = 1.0;
        std::vector<Candidate> picked;
        Chart chart;
        for (int round = 0; round < 8; ++round) {
            picked = select(song, pool, level, scale);
            chart = placeNotes(song, picked, level);
            double reached = playerNotesPerSecond(chart, song.grid);
            if (reached <= 0.0 || std::abs(reached - target) < 0.02 * target)
                break;
            scale = std::clamp(scale * target / reached, 0.3, 3.0);
        }
        if (level == difficulty)
            return chart;
        // The easier chart picks only from the steps this one could lay out.
        std::set<long long> laid;
        for (const auto& section : chart.sections)
            for (const auto& note : section.notes)
                laid.insert(std::llround(note.timeMs * 1000));
        pool.clear();
        for (const auto& c : picked)
            if (laid.contains(std::llround(song.grid.timeMs(c.step) * 1000)))
                pool.push_back(c);
    }
    return {};
}

} // namespace compose
