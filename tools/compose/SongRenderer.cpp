#include "SongRenderer.h"

#include "Band.h"
#include "Drums.h"
#include "Master.h"
#include "Performance.h"
#include "Reverb.h"
#include "VocalTrack.h"

#include <functional>
#include <thread>

namespace compose {
namespace {

// Mastering targets (dBFS). The ceiling leaves room for the peaks the Vorbis encoder adds.
constexpr double MUSIC_RMS_DB = -15.0;
constexpr double VOCALS_RMS_DB = -15.5;
constexpr double CEILING_DB = -2.5;
// Every song, and every loop, is heard at one loudness (what streaming services level to), with room
// under full scale for the peaks between samples.
constexpr double LOUDNESS_LUFS = -14.0;
constexpr double TRUE_PEAK_DB = -1.5;

// Decays and reverb tails ring on this long after the last bar.
constexpr std::size_t TAIL_FRAMES = SAMPLE_RATE * 3 / 2;

// Runs the renderers side by side; each writes only its own buffer.
void inParallel(std::vector<std::function<void()>> jobs) {
    std::vector<std::jthread> threads;
    for (auto& job : jobs)
        threads.emplace_back(job);
}

StereoBuffer renderInstruments(const Arrangement& song, std::size_t frames) {
    StereoBuffer drums, bass, keys, lead;
    auto perform = [&song, frames](void (*play)(const Arrangement&, Performer&), StereoBuffer& into) {
        return [&song, frames, play, target = &into] {
            Performance part(frames);
            play(song, part);
            *target = part.finish();
        };
    };
    inParallel({perform(playDrums, drums), perform(playBass, bass), perform(playKeys, keys),
                perform(playLead, lead)});
    StereoBuffer mix(frames);
    mix.mix(drums, 0.8f);
    mix.mix(bass, 1.2f); // the sampled basses sit lower against the kit than the synthesised ones
    mix.mix(keys, 0.8f);
    mix.mix(lead, 0.65f);
    StereoBuffer send(frames);
    send.mix(keys, 0.5f);
    send.mix(lead, 0.6f);
    send.mix(drums, 0.08f);
    mix.mix(reverberate(send, 0.5), 0.3f);
    return mix;
}

// Where the fade begins: the start of a closing instrumental part, or the end of the last syllable.
std::size_t fadeStart(const Arrangement& song) {
    int lastSung = song.sung.empty() ? 0 : song.sung.back().step + song.sung.back().steps;
    const Part* last = song.bars.back().part;
    int lastPartStart = song.totalSteps() - last->bars * 16;
    return static_cast<std::size_t>(song.grid.sample(std::max(lastSung, lastPartStart)));
}

} // namespace

std::size_t songFrames(const Arrangement& song) {
    return static_cast<std::size_t>(song.grid.sample(song.totalSteps())) + TAIL_FRAMES;
}

RenderedSong renderSong(const Arrangement& song) {
    const std::size_t frames = songFrames(song);
    RenderedSong out{StereoBuffer(frames), StereoBuffer(frames)};
    inParallel({[&] { out.music = renderInstruments(song, frames); },
                [&] {
                    StereoBuffer dry = renderVocals(song, frames);
                    out.vocals = dry;
                    out.vocals.mix(reverberate(dry, 0.4), 0.22f);
                }});
    // The game plays both tracks at once, so they share one limiter: together they never clip.
    master({{&out.music, MUSIC_RMS_DB}, {&out.vocals, VOCALS_RMS_DB}}, CEILING_DB);
    fadeOut(out.music, fadeStart(song));
    fadeOut(out.vocals, fadeStart(song));
    levelLoudness({&out.music, &out.vocals}, LOUDNESS_LUFS, TRUE_PEAK_DB);
    return out;
}

StereoBuffer renderLoop(const Arrangement& song) {
    StereoBuffer music = renderInstruments(song, songFrames(song));
    foldLoop(music, static_cast<std::size_t>(song.grid.sample(song.totalSteps())));
    master({{&music, MUSIC_RMS_DB}}, CEILING_DB);
    levelLoudness({&music}, LOUDNESS_LUFS, TRUE_PEAK_DB);
    return music;
}

} // namespace compose
