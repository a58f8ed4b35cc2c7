#pragma once
// Mastering: level every track to the same loudness without ever clipping.
#include "StereoBuffer.h"

namespace compose {

// Loudness targets of a finished track.
struct MasterLevels {
    double rmsDb = -14.0;   // average level, dBFS
    double ceilingDb = -1.5; // no sample ever exceeds this, dBFS (leaves room for the encoder)
};

// Scales the track to the target RMS, then limits its peaks smoothly to the ceiling.
void master(StereoBuffer& track, const MasterLevels& levels);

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
