#include "analysis/ChartMaker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace {

// The game's arrow geometry, world units: a receptor's box is 0.2 tall, a tap arrow's 3 in its own
// units, drawn at 0.6 on the player's side (the opponent's are smaller, so the player's rule
// serves both). A sustain past 0.44 s is drawn as a trail starting 0.22 s into it, 10 units a second.
constexpr double ARROW_SCALE = 0.6;
constexpr double RECEPTOR_HALF = 0.1;
constexpr double TAP_HALF = 1.5;
constexpr double TRAIL_FROM = 0.44;
constexpr double TRAIL_START = 0.22;
constexpr double TRAIL_UNITS_PER_SECOND = 10.0;
// A finger lets go a little after a trail's end has passed; a frame or two of room on top.
constexpr double RELEASE_AFTER = 0.1;
constexpr double ROOM = 0.05;
// Loudness is measured this long after an attack to know the tone's level.
constexpr double ATTACK_SECONDS = 0.06;
// Onsets at least this strong (a share of the strongest) break a held tone.
constexpr float BREAKS_HOLD = 0.5f;
// ... when they rise in the same register: a kick or a hat does not stop a sung note.
constexpr float SAME_REGISTER = 0.25f;
// The strongest onsets on a beat, by this share of the song's onsets, make chords in hard.
constexpr double CHORD_SHARE = 0.08;
constexpr float ACCENT_OVER_MEDIAN = 1.5f;
// A long note needs a new tone: its attack this much louder than the moment before it.
constexpr float ATTACK_RISE = 1.4f;
constexpr double BEFORE_ATTACK = 0.03;
// The span after an attack whose loudness is the tone's own, and the least share of the attack's
// it keeps there.
constexpr double BODY_FROM = 0.08, BODY_TO = 0.16;
constexpr float BODY_SHARE = 0.35f;
constexpr int DIP_FRAMES = 4;
// How near an eighth of the grid an onset must lie to count as on it, seconds.
constexpr double GRID_NEAR = 0.025;

struct Candidate {
    double time = 0.0;
    float score = 0.0f;
    float strength = 0.0f;
    float pitch = 0.5f;
    // Its onset's index, to find the attacks after it.
    std::size_t onset = 0;
    bool beat = false;
};

// `time` moved onto the nearest sixteenth of the grid (swing included) when it lies within a few
// milliseconds of it.
double snapped(double time, const Tempo& tempo) {
    const double sixteenth = tempo.beatSeconds() / 4.0;
    const auto step = static_cast<long>(std::floor((time - tempo.firstBeat) / sixteenth));
    double nearest = time, distance = ChartMaker::SNAP_SECONDS;
    for (long s = step - 1; s <= step + 2; ++s) {
        const double grid = tempo.stepTime(s);
        if (std::abs(grid - time) <= distance) {
            distance = std::abs(grid - time);
            nearest = grid;
        }
    }
    return nearest;
}

// One bar of the chart: a section. A bar cut short by a tempo change keeps the steps it has.
struct BarSpan {
    double from = 0.0, to = 0.0;
    std::size_t segment = 0;
    int steps = 16;
};

// The bars of a song `seconds` long, from time 0 (the game counts its sections from there), each
// tempo from where it starts.
std::vector<BarSpan> barsOf(const TempoMap& map, double seconds) {
    std::vector<BarSpan> bars;
    for (std::size_t k = 0; k < map.segments.size(); ++k) {
        const Tempo& tempo = map.segments[k].tempo;
        const double from = k == 0 ? 0.0 : map.segments[k].from;
        const double to = k + 1 < map.segments.size() ? map.segments[k + 1].from : std::max(seconds, from);
        const double bar = 4.0 * tempo.beatSeconds();
        const bool last = k + 1 == map.segments.size();
        for (double at = from; at < to - 1e-6 || (bars.empty() && at == from); at += bar) {
            const double end = last ? at + bar : std::min(at + bar, to);
            const int steps = static_cast<int>(std::lround((end - at) / (bar / 16.0)));
            // A sliver of a bar before a change joins the bar before it.
            if (steps < 1 && !bars.empty()) {
                bars.back().to = end;
                continue;
            }
            bars.push_back({at, end, k, std::max(1, steps)});
        }
    }
    return bars;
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

// How long the tone begun by `c` rings on at its level before it fades or the next real attack
// comes, in whole sixteenths; 0 when that is too short for a long note.
double heldFor(const Candidate& c, const std::vector<Onset>& onsets, const Loudness& loudness,
               double sixteenth, double songEnd, const ChartMakerLevel& level) {
    if (loudness.rms.empty() || loudness.framesPerSecond <= 0.0)
        return 0.0;
    double next = songEnd;
    for (std::size_t i = c.onset + 1; i < onsets.size(); ++i)
        if (onsets[i].time > c.time + 0.02 && onsets[i].strength >= BREAKS_HOLD * c.strength &&
            std::abs(onsets[i].pitch - c.pitch) <= SAME_REGISTER) {
            next = onsets[i].time;
            break;
        }
    const double fps = loudness.framesPerSecond;
    const auto frames = static_cast<long>(loudness.rms.size());
    const auto frameAt = [&](double seconds) {
        return std::clamp(static_cast<long>(seconds * fps), 0L, frames);
    };
    const auto rms = [&](long f) { return loudness.rms[static_cast<std::size_t>(f)]; };
    float attack = 0.0f;
    for (long f = frameAt(c.time); f < frameAt(c.time + ATTACK_SECONDS); ++f)
        attack = std::max(attack, rms(f));
    const float before = rms(std::min(frames - 1, frameAt(c.time - BEFORE_ATTACK)));
    if (attack <= 1e-4f || attack < ATTACK_RISE * before)
        return 0.0;
    // The tone's body, once the attack's click has passed: a pluck has all but died by then.
    const long bodyFrom = frameAt(c.time + BODY_FROM), bodyTo = frameAt(c.time + BODY_TO);
    if (bodyTo <= bodyFrom)
        return 0.0;
    float body = 0.0f;
    for (long f = bodyFrom; f < bodyTo; ++f)
        body += rms(f) / static_cast<float>(bodyTo - bodyFrom);
    if (body < BODY_SHARE * attack)
        return 0.0;
    // It rings while it keeps near its body's level; a dip shorter than a few frames (a drum's
    // decay between two hits) does not end it.
    double end = c.time + BODY_TO;
    int below = 0;
    for (long f = bodyTo, last = frameAt(next); f < last; ++f) {
        if (rms(f) < ChartMaker::HOLD_LEVEL * body) {
            if (++below >= DIP_FRAMES)
                break;
            continue;
        }
        below = 0;
        end = static_cast<double>(f + 1) / fps;
    }
    // It ends a sixteenth before the next attack, so the finger is free for it.
    const double length = std::min(end, next - sixteenth) - c.time;
    const double steps = std::floor(length / sixteenth + 1e-6) * sixteenth;
    return steps >= level.shortestHold ? steps : 0.0;
}

// The strength from which an onset is among the song's strongest.
float accentStrength(const std::vector<Onset>& onsets) {
    if (onsets.empty())
        return 0.0f;
    std::vector<float> strengths;
    strengths.reserve(onsets.size());
    for (const Onset& onset : onsets)
        strengths.push_back(onset.strength);
    const auto at = static_cast<std::size_t>(static_cast<double>(strengths.size()) * (1.0 - CHORD_SHARE));
    const auto nth = [&](std::size_t index) {
        index = std::min(index, strengths.size() - 1);
        std::nth_element(strengths.begin(), strengths.begin() + static_cast<std::ptrdiff_t>(index),
                         strengths.end());
        return strengths[index];
    };
    // Well above the ordinary attack too, so a song of even attacks has no chords.
    const float median = nth(strengths.size() / 2);
    return std::max(nth(at), ACCENT_OVER_MEDIAN * median);
}

struct PlacedNote {
    double time = 0.0;
    int lane = 0;
    double sustain = 0.0;
};

} // namespace

Loudness Loudness::Of(const platform::AudioClip& clip, double framesPerSecond) {
    Loudness loudness;
    loudness.framesPerSecond = framesPerSecond;
    if (clip.sampleRate <= 0 || clip.channels <= 0 || clip.samples.empty())
        return loudness;
    const auto hop = std::max<long>(1, std::lround(clip.sampleRate / framesPerSecond));
    const long frames = clip.frames();
    const auto channels = static_cast<std::size_t>(clip.channels);
    loudness.rms.reserve(static_cast<std::size_t>(frames / hop + 1));
    for (long from = 0; from < frames; from += hop) {
        const long to = std::min(frames, from + hop);
        double sum = 0.0;
        for (long f = from; f < to; ++f) {
            float mono = 0.0f;
            for (std::size_t ch = 0; ch < channels; ++ch)
                mono += clip.samples[static_cast<std::size_t>(f) * channels + ch];
            sum += static_cast<double>(mono) * mono;
        }
        loudness.rms.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))));
    }
    return loudness;
}

ChartMakerLevel ChartMaker::Level(int difficulty) {
    // The arrow speeds are the game's travel of 8.6 units in 2.4 s times each difficulty's speed
    // factor; the same-lane gaps are the receptors' crossing times at them, with a frame or two of room.
    switch (difficulty) {
    case 1:
        return {.notesPerSecond = 2.0,
                .minGap = 0.25,
                .sameLaneGap = 0.65,
                .onBeatBonus = 0.0f,
                .beatsOnly = true,
                .arrowSpeed = 8.6 / 2.4};
    case 3:
        return {.notesPerSecond = 8.0,
                .minGap = 0.06,
                .sameLaneGap = 0.48,
                .onBeatBonus = 0.0f,
                .arrowSpeed = 8.6 / (2.4 * 0.7),
                .notesDuringHolds = true,
                .chords = true};
    default:
        return {.notesPerSecond = 4.0,
                .minGap = 0.12,
                .sameLaneGap = 0.56,
                .onBeatBonus = 0.5f,
                .arrowSpeed = 8.6 / (2.4 * 0.85)};
    }
}

double ChartMaker::LaneFreeAt(double time, double sustainSeconds, const ChartMakerLevel& level) {
    const double speed = level.arrowSpeed;
    // The next arrow of the lane touches the receptor this long before its time.
    const double nextAhead = (TAP_HALF * ARROW_SCALE + RECEPTOR_HALF) / speed;
    if (sustainSeconds <= TRAIL_FROM)
        return time + std::max(level.sameLaneGap,
                               (TAP_HALF * ARROW_SCALE + RECEPTOR_HALF) / speed + ROOM + nextAhead);
    const double trail = (sustainSeconds - TRAIL_START) * TRAIL_UNITS_PER_SECOND * ARROW_SCALE;
    const double leaves = (trail + RECEPTOR_HALF) / speed;
    const double released = trail / speed + RELEASE_AFTER;
    return time + std::max(leaves, released) + ROOM + nextAhead;
}

RootBattle ChartMaker::Make(const std::vector<Onset>& onsets, const Tempo& tempo, double seconds,
                            int difficulty, const std::string& songName, const Loudness* loudness) {
    return MakeWithTempoChanges(onsets, TempoMap{{TempoSegment{0.0, tempo}}}, seconds, difficulty, songName,
                                loudness);
}

RootBattle ChartMaker::MakeWithTempoChanges(const std::vector<Onset>& onsets, const TempoMap& tempoMap,
                                            double seconds, int difficulty, const std::string& songName,
                                            const Loudness* loudness) {
    const ChartMakerLevel level = Level(difficulty);
    // Without a beat the grid is a plain 120 bpm, so the chart still has phrases.
    TempoMap map = tempoMap;
    if (map.segments.empty() || map.segments.front().tempo.bpm <= 0.0)
        map.segments = {TempoSegment{0.0, Tempo{.bpm = 120.0}}};
    const std::vector<BarSpan> bars = barsOf(map, seconds);
    // The song ends with its music: a note in the last second and a half would still be on its way
    // (or its trail in the receptor) when the result shows.
    const double lastNote = seconds - 1.5;
    const float accent = level.chords ? accentStrength(onsets) : 0.0f;
    const auto bpmOf = [&](std::size_t segment) {
        return static_cast<std::int32_t>(std::lround(map.segments[segment].tempo.bpm));
    };

    RootBattle root;
    SongBattle& song = root.song;
    song.song = songName;
    song.bpm = bpmOf(0);
    song.needsVoices = false;
    song.player1 = "Player";
    song.player2 = "Rocco";
    song.speed = 1.0 + 0.3 * (difficulty - 1);
    song.validScore = true;

    std::array<double, 4> laneFree{-1e9, -1e9, -1e9, -1e9};
    int lane = 0, run = 0;
    float lastPitch = 0.5f;
    // The end of the long note being held, for levels that keep the other lanes quiet meanwhile.
    double heldUntil = -1e9;
    // Chords stay rare enough to mark accents: at most one every two beats.
    double lastChord = -1e9;
    const std::size_t phrases = (bars.size() + PHRASE_BARS - 1) / PHRASE_BARS;
    std::vector<std::vector<PlacedNote>> phraseNotes(phrases);
    for (std::size_t p = 0; p < phrases; ++p) {
        const double from = bars[p * PHRASE_BARS].from;
        const double to = bars[std::min(bars.size(), (p + 1) * PHRASE_BARS) - 1].to;
        std::vector<Candidate> phrase;
        for (std::size_t i = 0; i < onsets.size(); ++i) {
            const Onset& onset = onsets[i];
            const Tempo& tempo = map.at(onset.time);
            // A phrase (and its side) holds the notes whose snapped time falls in it.
            const double time = std::max(0.0, snapped(onset.time, tempo));
            if (time < from || time >= to || time >= lastNote)
                continue;
            const bool beatNote = onBeat(time, tempo.beatSeconds(), tempo.firstBeat);
            if (level.beatsOnly && !beatNote)
                continue;
            phrase.push_back({.time = time,
                              .score = onset.strength + (beatNote ? level.onBeatBonus : 0.0f),
                              .strength = onset.strength,
                              .pitch = onset.pitch,
                              .onset = i,
                              .beat = beatNote});
        }
        std::vector<Candidate> kept = pick(std::move(phrase), to - from, level);
        const auto most = static_cast<std::size_t>(std::floor(level.notesPerSecond * (to - from)));
        std::size_t placedCount = 0;
        auto& placed = phraseNotes[p];
        for (const Candidate& c : kept) {
            if (!level.notesDuringHolds && c.time < heldUntil)
                continue;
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
            const double beat = map.at(c.time).beatSeconds();
            double sustain = loudness ? heldFor(c, onsets, *loudness, beat / 4.0, lastNote, level) : 0.0;
            // A strong accent on the beat is doubled on the far lane when that one is free.
            const auto partner = static_cast<std::size_t>((lane + 2) % 4);
            const bool chord = level.chords && sustain == 0.0 && c.beat && c.strength >= accent &&
                               placedCount + 1 < most && c.time >= laneFree[partner] &&
                               c.time - lastChord >= 2.0 * beat - 1e-6;
            placed.push_back({c.time, lane, sustain});
            laneFree[static_cast<std::size_t>(lane)] = LaneFreeAt(c.time, sustain, level);
            ++placedCount;
            if (sustain > 0.0)
                heldUntil = c.time + sustain;
            if (chord) {
                placed.push_back({c.time, static_cast<int>(partner), 0.0});
                laneFree[partner] = LaneFreeAt(c.time, 0.0, level);
                lastChord = c.time;
                ++placedCount;
            }
        }
    }

    // The phrases with notes go to the opponent and the player in turn, the opponent first, so
    // a quiet opening or break never leaves one side without a turn.
    std::vector<bool> playerPhrase(phrases, false);
    bool player = false;
    for (std::size_t p = 0; p < phraseNotes.size(); ++p) {
        playerPhrase[p] = player;
        if (!phraseNotes[p].empty())
            player = !player;
    }
    // A song too short for a second turn is the player's alone: a chart must give the player notes.
    if (std::count_if(phraseNotes.begin(), phraseNotes.end(), [](const auto& n) { return !n.empty(); }) == 1)
        playerPhrase.assign(phrases, true);
    // Each section is a bar at its tempo; the first bar of a new tempo carries the change, so the
    // game's beat follows the music through it.
    for (std::size_t b = 0; b < bars.size(); ++b) {
        NoteBattle section;
        section.lengthInSteps = bars[b].steps;
        section.bpm = bpmOf(bars[b].segment);
        section.changeBPM =
            b > 0 && bars[b].segment != bars[b - 1].segment && section.bpm != song.notes.back().bpm;
        section.mustHitSection = playerPhrase[b / PHRASE_BARS];
        song.notes.push_back(section);
    }
    for (const auto& notes : phraseNotes)
        for (const PlacedNote& note : notes) {
            const auto after = std::upper_bound(bars.begin(), bars.end(), note.time,
                                                [](double t, const BarSpan& bar) { return t < bar.from; });
            const auto section =
                static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - bars.begin() - 1));
            song.notes[section].sectionNotes.push_back(NoteEntry{.strumTime = note.time * 1000.0,
                                                                 .noteData = static_cast<double>(note.lane),
                                                                 .sustainLength = note.sustain * 1000.0});
        }
    // Sections follow the bars from time 0; the phrases' sides do too.
    song.sections = static_cast<std::int32_t>(song.notes.size());
    root.bpm = song.bpm;
    return root;
}

float ChartMaker::OnGridShare(const std::vector<Onset>& onsets, const TempoMap& map) {
    if (map.segments.empty() || map.at(0.0).bpm <= 0.0 || onsets.empty())
        return 0.0f;
    const auto near = std::count_if(onsets.begin(), onsets.end(), [&](const Onset& onset) {
        const Tempo& tempo = map.at(onset.time);
        const double eighth = tempo.beatSeconds() / 2.0;
        const double phase = std::fmod(onset.time - tempo.firstBeat + eighth * 1e6, eighth);
        return std::min(phase, eighth - phase) <= GRID_NEAR;
    });
    return static_cast<float>(near) / static_cast<float>(onsets.size());
}

ChartMaker::Charts ChartMaker::FromAudio(const platform::AudioClip& clip, const std::string& songName,
                                         double bpm, const std::function<void(float)>& progress) {
    return FromMix(clip, 1, songName, bpm, progress);
}

ChartMaker::Charts ChartMaker::FromMix(const platform::AudioClip& clip, int mixedChannels,
                                       const std::string& songName, double bpm,
                                       const std::function<void(float)>& progress) {
    const auto report = [&](float done) {
        if (progress)
            progress(done);
    };
    // The shares are the steps' measured costs on a three-minute song; of the onsets' share, the
    // spectrum takes the most and reports as it goes.
    constexpr float SPECTRUM_SHARE = 0.7f;
    const OnsetSettings settings;
    const OnsetAnalysis analysis = OnsetDetector::Analyse(clip, settings, [&](int done, int total) {
        report(SPECTRUM_SHARE * static_cast<float>(done) / static_cast<float>(std::max(total, 1)));
    });
    report(0.8f);
    // The detector's look along the grid has the curve's self-similarity and tempo already.
    const TempoMap tempo =
        analysis.similarity.empty()
            ? TempoEstimator::Track(analysis.flux, settings.framesPerSecond, analysis.onsets, bpm)
            : TempoEstimator::Track(analysis.similarity, analysis.estimate, analysis.onsets, bpm);
    report(0.9f);
    Loudness loudness = Loudness::Of(clip);
    // The mean times the channels is their sum exactly (a power of two), and so is its RMS.
    if (clip.channels == 1 && mixedChannels > 1)
        for (float& rms : loudness.rms)
            rms *= static_cast<float>(mixedChannels);
    Charts charts;
    charts.onsets = analysis.onsets.size();
    charts.onGrid = OnGridShare(analysis.onsets, tempo);
    charts.tempo = tempo;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        charts.levels[static_cast<std::size_t>(difficulty - 1)] =
            MakeWithTempoChanges(analysis.onsets, tempo, clip.length(), difficulty, songName, &loudness);
        report(0.9f + 0.1f * static_cast<float>(difficulty) / 3.0f);
    }
    return charts;
}
