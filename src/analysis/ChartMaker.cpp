#include "analysis/ChartMaker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace {

struct Candidate {
    double time = 0.0;
    float score = 0.0f;
    float pitch = 0.5f;
};

double snapped(double time, double step) {
    const double grid = std::round(time / step) * step;
    return std::abs(grid - time) <= ChartMaker::SNAP_SECONDS ? grid : time;
}

bool onBeat(double time, double beat, double first) {
    const double phase = std::fmod(time - first + beat * 1000.0, beat);
    return std::min(phase, beat - phase) <= 0.03;
}

// The strongest candidates of one phrase up to the level's density and spacing, in time order.
std::vector<Candidate> pick(std::vector<Candidate> phrase, double seconds, const ChartMakerLevel& level) {
    std::sort(phrase.begin(), phrase.end(),
              [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    const auto most = static_cast<std::size_t>(std::floor(level.notesPerSecond * seconds));
    std::vector<Candidate> kept;
    for (const Candidate& c : phrase) {
        if (kept.size() >= most)
            break;
        const bool crowded = std::any_of(kept.begin(), kept.end(), [&](const Candidate& k) {
            return std::abs(k.time - c.time) < level.minGap;
        });
        if (!crowded)
            kept.push_back(c);
    }
    std::sort(kept.begin(), kept.end(),
              [](const Candidate& a, const Candidate& b) { return a.time < b.time; });
    return kept;
}

} // namespace

ChartMakerLevel ChartMaker::Level(int difficulty) {
    // The same-lane gaps are the receptors' crossing times at each difficulty's arrow speed, with a
    // frame or two of room.
    switch (difficulty) {
    case 1:
        return {.notesPerSecond = 2.0,
                .minGap = 0.25,
                .sameLaneGap = 0.65,
                .onBeatBonus = 0.0f,
                .beatsOnly = true};
    case 3:
        return {.notesPerSecond = 8.0, .minGap = 0.06, .sameLaneGap = 0.48, .onBeatBonus = 0.0f};
    default:
        return {.notesPerSecond = 4.0, .minGap = 0.12, .sameLaneGap = 0.56, .onBeatBonus = 0.5f};
    }
}

RootBattle ChartMaker::Make(const std::vector<Onset>& onsets, const Tempo& tempo, double seconds,
                            int difficulty, const std::string& songName) {
    const ChartMakerLevel level = Level(difficulty);
    // Without a beat the grid is a plain 120 bpm, so the chart still has phrases.
    const double bpm = tempo.bpm > 0.0 ? tempo.bpm : 120.0;
    const double beat = 60.0 / bpm;
    const double bar = 4.0 * beat;
    const double sixteenth = beat / 4.0;
    const double first = tempo.bpm > 0.0 ? tempo.firstBeat : 0.0;
    const int bars = std::max(1, static_cast<int>(std::ceil(seconds / bar)));

    RootBattle root;
    SongBattle& song = root.song;
    song.song = songName;
    song.bpm = static_cast<std::int32_t>(std::lround(bpm));
    song.needsVoices = false;
    song.player1 = "Player";
    song.player2 = "Rocco";
    song.speed = 1.0 + 0.3 * (difficulty - 1);
    song.validScore = true;
    for (int b = 0; b < bars; ++b) {
        NoteBattle section;
        section.lengthInSteps = 16;
        section.bpm = song.bpm;
        section.mustHitSection = (b / PHRASE_BARS) % 2 == 1;
        song.notes.push_back(section);
    }

    std::array<double, 4> laneFree{-1e9, -1e9, -1e9, -1e9};
    int lane = 0, run = 0;
    float lastPitch = 0.5f;
    const int phrases = (bars + PHRASE_BARS - 1) / PHRASE_BARS;
    for (int p = 0; p < phrases; ++p) {
        const double from = p * PHRASE_BARS * bar, to = (p + 1) * PHRASE_BARS * bar;
        std::vector<Candidate> phrase;
        for (const Onset& onset : onsets) {
            // A phrase (and its side) holds the notes whose snapped time falls in it.
            const double time = std::max(0.0, snapped(onset.time - first, sixteenth) + first);
            if (time < from || time >= to || time >= seconds - 0.5)
                continue;
            const bool beatNote = onBeat(time, beat, first);
            if (level.beatsOnly && !beatNote)
                continue;
            phrase.push_back({time, onset.strength + (beatNote ? level.onBeatBonus : 0.0f), onset.pitch});
        }
        for (const Candidate& c : pick(std::move(phrase), to - from, level)) {
            // Higher attacks move right, lower ones left; a lane is never held three times running.
            const float change = c.pitch - lastPitch;
            int step = change > 0.02f ? 1 : change < -0.02f ? -1 : (run >= 1 ? 1 : 0);
            int chosen = -1;
            for (int tries = 0; tries < 4 && chosen < 0; ++tries) {
                const int candidate = ((lane + step + tries * (step >= 0 ? 1 : -1)) % 4 + 4) % 4;
                const bool tooLong = candidate == lane && run >= 2;
                if (!tooLong && c.time >= laneFree[static_cast<std::size_t>(candidate)])
                    chosen = candidate;
            }
            if (chosen < 0)
                continue;
            run = chosen == lane ? run + 1 : 0;
            lane = chosen;
            lastPitch = c.pitch;
            laneFree[static_cast<std::size_t>(lane)] = c.time + level.sameLaneGap;
            const auto section =
                static_cast<std::size_t>(std::clamp(static_cast<int>(c.time / bar), 0, bars - 1));
            song.notes[section].sectionNotes.push_back(NoteEntry{
                .strumTime = c.time * 1000.0, .noteData = static_cast<double>(lane), .sustainLength = 0.0});
        }
    }
    // Sections follow the bars from time 0; the phrases' sides do too.
    song.sections = static_cast<std::int32_t>(song.notes.size());
    root.bpm = song.bpm;
    return root;
}

ChartMaker::Charts ChartMaker::FromAudio(const platform::AudioClip& clip, const std::string& songName) {
    const OnsetSettings settings;
    const OnsetAnalysis analysis = OnsetDetector::Analyse(clip, settings);
    Tempo tempo = TempoEstimator::Estimate(analysis.flux, settings.framesPerSecond);
    TempoEstimator::AlignToOnsets(tempo, analysis.onsets);
    Charts charts;
    charts.onsets = analysis.onsets.size();
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        charts.levels[static_cast<std::size_t>(difficulty - 1)] =
            Make(analysis.onsets, tempo, clip.length(), difficulty, songName);
    return charts;
}
