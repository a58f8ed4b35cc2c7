/*
 * Lists when a song's notes start by having the band parts play into a recorder that makes no
 * sound. The frames of all parts and sung notes are pooled, sorted and merged into onset times.
 */
#include "Onsets.h"

#include "Band.h"
#include "Drums.h"
#include "Performer.h"

#include <algorithm>

namespace compose {
namespace {

// Hears what the band parts would play and notes only when each note starts.
class StrikeRecorder : public Performer {
  public:
    std::vector<std::int64_t> frames;

    void tone(const std::string&, const ToneEvent& note) override { frames.push_back(note.frame); }
    void drum(const std::string&, const std::string&, float, std::int64_t frame) override {
        frames.push_back(frame);
    }
};

} // namespace

std::vector<double> onsetTimes(const Arrangement& song) {
    StrikeRecorder band;
    playDrums(song, band);
    playBass(song, band);
    playKeys(song, band);
    playLead(song, band);
    for (const SungNote& note : song.sung)
        band.frames.push_back(song.grid.sample(note.step));
    // The parts were added one after another, and merging needs the frames in time order.
    std::sort(band.frames.begin(), band.frames.end());

    std::vector<double> onsets;
    for (std::int64_t frame : band.frames) {
        const double seconds = static_cast<double>(frame) / SAMPLE_RATE;
        // The gap is measured from the first strike of the group, not the latest: strikes at 0, 20
        // and 40 ms give onsets at 0 and 40.
        if (onsets.empty() || seconds - onsets.back() >= ONSET_MERGE_SECONDS)
            onsets.push_back(seconds);
    }
    return onsets;
}

} // namespace compose
