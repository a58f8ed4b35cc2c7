#include "Chart.h"

#include "LaneChooser.h"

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

// Easy keeps the first syllable of a phrase and syllables on a beat that leave half a second
// after the last kept note, so fast tempos thin out more than slow ones.
constexpr double EASY_SPACING_MS = 500.0;

void add(Chart& chart, int step, ChartNote note) {
    chart.sections[static_cast<std::size_t>(step / 16)].notes.push_back(note);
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

Chart buildChart(const Arrangement& song, Difficulty difficulty) {
    Chart chart;
    bool playerSection = false;
    for (const auto& bar : song.bars) {
        if (bar.singer)
            playerSection = *bar.singer == Singer::Player;
        chart.sections.push_back(ChartSection{playerSection, {}});
    }
    int lane = 0;
    double lastKept = -EASY_SPACING_MS;
    for (std::size_t i = 0; i < song.sung.size(); ++i) {
        const SungNote& note = song.sung[i];
        bool firstOfPhrase = i == 0 || song.sung[i - 1].phrase != note.phrase;
        const SingerVoice& voice =
            note.singer == Singer::Opponent ? song.score->opponent : song.score->player;
        lane = firstOfPhrase ? firstLane(note.midi - song.score->key - 12 * (voice.octave + 1))
                             : nextLane(lane, song.sung[i - 1].midi, note.midi);
        double time = song.grid.timeMs(note.step);
        if (difficulty == Difficulty::Easy) {
            bool onBeat = note.step % 4 == 0 && time - lastKept >= EASY_SPACING_MS;
            if (!firstOfPhrase && !onBeat)
                continue;
            lastKept = time;
        }
        double length = song.grid.timeMs(note.step + note.steps) - time;
        const TrailRule trail = trailRule(difficulty);
        bool held = note.steps >= trail.minSteps && length >= trail.minMs;
        double sustain = held ? song.grid.timeMs(note.step + note.steps - 1) - time : 0.0;
        add(chart, note.step, ChartNote{time, lane, sustain});
        if (difficulty != Difficulty::Hard)
            continue;
        if (firstOfPhrase || note.step % 16 == 0)
            add(chart, note.step, ChartNote{time, partnerLane(lane), sustain});
        if (sustain == 0.0 && note.steps >= 4) {
            bool rising = i + 1 < song.sung.size() && song.sung[i + 1].midi > note.midi;
            int ornament = rising ? (lane + 1) % 4 : (lane + 3) % 4;
            add(chart, note.step + 2, ChartNote{song.grid.timeMs(note.step + 2), ornament, 0.0});
        }
    }
    return chart;
}

} // namespace compose
