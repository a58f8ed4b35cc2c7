#pragma once
// Mastering: level every track to the same loudness without ever clipping.
#include "StereoBuffer.h"

#include <vector>

namespace compose {

// A track to master and the average level (RMS, dBFS) it should reach.
struct MasteredTrack {
    StereoBuffer* track = nullptr;
    double rmsDb = -14.0;
};

// Levels each track to its RMS target, then limits them all with one smooth gain curve so that no
// track alone, and no sum of them played together, exceeds `ceilingDb`. The tracks must be of one length.
void master(const std::vector<MasteredTrack>& tracks, double ceilingDb);

// Scales tracks that are played together by one gain, so that their sum reaches `lufs` integrated
// loudness (EBU R128) — or less, where that would lift its true peak above `truePeakCeilingDb`.
void levelLoudness(const std::vector<StereoBuffer*>& tracks, double lufs, double truePeakCeilingDb);

// Scales the track so that its loudest sample sits at `peakDb` dBFS (short effects, which have no
// meaningful average level).
void normalisePeak(StereoBuffer& track, double peakDb);

// Fades the track out linearly from `fromFrame` to its end.
void fadeOut(StereoBuffer& track, std::size_t fromFrame);

// Folds everything past `loopFrames` onto the start and cuts the track there, so it loops seamlessly.
void foldLoop(StereoBuffer& track, std::size_t loopFrames);

// RMS level of a track in dBFS.
double rmsDb(const StereoBuffer& track);

// Peak level of a track in dBFS.
double peakDb(const StereoBuffer& track);

} // namespace compose
