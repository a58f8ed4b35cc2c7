#include "Chart.h"

#include "LaneChooser.h"

namespace compose {
namespace {

// A sustain shorter than this many steps reads as a tap, so the syllable is charted as one.
int sustainFromSteps(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return 8;
    case Difficulty::Normal: return 4;
    case Difficulty::Hard: return 6;
    }
    return 4;
}

bool keptOnEasy(const SungNote& note, bool firstOfPhrase) { return firstOfPhrase || note.step % 4 == 0; }

void add(Chart& chart, int step, ChartNote note) {
    chart.sections[static_cast<std::size_t>(step / 16)].notes.push_back(note);
}

} // namespace

std::string difficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return "easy";
    case Difficulty::Normal: return "normal";
    case Difficulty::Hard: return "hard";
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
    for (std::size_t i = 0; i < song.sung.size(); ++i) {
        const SungNote& note = song.sung[i];
        bool firstOfPhrase = i == 0 || song.sung[i - 1].phrase != note.phrase;
        const SingerVoice& voice = note.singer == Singer::Opponent ? song.score->opponent : song.score->player;
        lane = firstOfPhrase ? firstLane(note.midi - song.score->key - 12 * (voice.octave + 1))
                             : nextLane(lane, song.sung[i - 1].midi, note.midi);
        if (difficulty == Difficulty::Easy && !keptOnEasy(note, firstOfPhrase))
            continue;
        double sustain = note.steps >= sustainFromSteps(difficulty)
                             ? song.grid.timeMs(note.step + note.steps - 1) - song.grid.timeMs(note.step)
                             : 0.0;
        double time = song.grid.timeMs(note.step);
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
