/*
 * Turns peak curves into a list of note times that suits a tempo. A rebuild thins the base band's
 * peaks into a backbone, then offers the peaks of the other bands in index order, so a lower band
 * gets the first claim on a free spot. Filling gaps comes last. The step graph is built separately
 * and has to be recalculated after a rebuild to match the new notes.
 */
#include "analysis/SO_Notes.h"

#include "analysis/ConstantKey.h"
#include "analysis/SO_Utilities.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {
// Sits before every note so the merge always has a left neighbour; far enough
// back that no merged peak near the song's start is kept from it.
constexpr float GUARD = -1000.0f;
} // namespace

void SO_Notes::Init(std::shared_ptr<SO_Peaks> peaks) {
    peaksData = std::move(peaks);
    notes.clear();
}

void SO_Notes::FilterAndSortPeaks(const KeyCurve& peakCurve, std::vector<float>& out) {
    out.clear();
    for (const CurveKey& key : peakCurve.keys())
        if (key.value >= 1.0f)
            out.push_back(key.time);
    std::sort(out.begin(), out.end());
}

void SO_Notes::OnChangeBpm() {
    if (!peaksData) {
        platform::Log::problem("You need to call Init method first");
        return;
    }
    minInterval = 60.0f / static_cast<float>(bpm);
    notes.clear();
    notes.push_back(GUARD);
    const std::vector<KeyCurve>& curves = peaksData->peaks;
    std::vector<float> times;
    if (baseBand >= 0 && static_cast<std::size_t>(baseBand) < curves.size()) {
        FilterAndSortPeaks(curves[static_cast<std::size_t>(baseBand)], times);
        avgInterval = 0.0f;
        // Starting from 0 drops base peaks in the first beat: at 90 bpm the interval is about
        // 0.667 s, so a peak at 0.5 s is left out here.
        float last = 0.0f;
        for (float t : times) {
            if (t - last > minInterval) {
                notes.push_back(t);
                last = t;
            }
        }
    }
    for (std::size_t band = 0; band < curves.size(); ++band) {
        if (static_cast<int>(band) == baseBand)
            continue;
        FilterAndSortPeaks(curves[band], times);
        mergeBand(times);
    }
    // The guard must go before the gaps are filled, or the first gap would be measured from it
    // instead of from 0.
    notes.erase(notes.begin());
    if (fillTheGap)
        FillTheGapByMinInterval();
    SO_Utilities::Save(name);
}

// Needs ascending times and at least one note. The cursor only moves forward and stops at the
// first note not before t. With an interval of 0.667 and notes at 1.0 and 3.0, a peak at 2.0 is
// inserted; one at 2.5 is then refused, being 0.5 from the note at 3.0.
void SO_Notes::mergeBand(const std::vector<float>& times) {
    std::size_t at = 0;
    float next = notes[0];
    for (float t : times) {
        while (next < t && at < notes.size()) {
            ++at;
            if (at < notes.size())
                next = notes[at];
        }
        if (at < notes.size()) {
            const bool roomAfter = !(next - t < minInterval);
            const bool roomBefore = at == 0 || !(t - notes[at - 1] < minInterval);
            if (roomAfter && roomBefore) {
                notes.insert(notes.begin() + static_cast<std::ptrdiff_t>(at), t);
                next = t;
            }
        } else if (!(t - notes.back() < minInterval)) {
            notes.push_back(t);
            next = t;
        }
    }
}

void SO_Notes::FillTheGapByMinInterval() {
    const float m = minInterval;
    if (!(m > 0.0f))
        return;
    // Going backwards keeps the indexes still to be visited valid after an insertion. With a beat
    // of 0.5 and notes at 1.0 and 2.75, n is floor(1.25 / 0.5) = 2, giving 1.5 and 2.0; the
    // remainder stays before the later note.
    for (std::size_t i = notes.size(); i-- > 0;) {
        const float prev = i == 0 ? 0.0f : notes[i - 1];
        const auto n = static_cast<long>(std::floor((notes[i] - prev - m) / m));
        if (n <= 0)
            continue;
        std::vector<float> filler(static_cast<std::size_t>(n));
        for (long j = 0; j < n; ++j)
            filler[static_cast<std::size_t>(j)] = prev + static_cast<float>(j + 1) * m;
        notes.insert(notes.begin() + static_cast<std::ptrdiff_t>(i), filler.begin(), filler.end());
    }
}

void SO_Notes::CalculateGraph() {
    notesGraph.emplace();
    for (float t : notes) {
        notesGraph->AddKey(ConstantKey::NewPeakKey(t));
        notesGraph->AddKey(ConstantKey::NewMuteKey(t + minInterval * 0.5f));
    }
}

const KeyCurve& SO_Notes::GetCalculatedGraph() const {
    static const KeyCurve empty;
    return notesGraph ? *notesGraph : empty;
}
