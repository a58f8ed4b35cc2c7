#pragma once
// Decodes a file for analysis alone: one channel instead of the pair the mixer
// plays, so the resampler and the memory do half the work, and no resampling
// at all where nothing has to match the mixer.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/core/Result.h"

#include <memory>
#include <string>

class AnalysisAudio {
  public:
    // The file's first channel at `sampleRate`: the channel the mixer's spectrum reads, sample for
    // sample as the mixer would play it, for the offline recorder.
    static platform::Result<std::shared_ptr<platform::AudioClip>> FirstChannel(const std::string& path,
                                                                               int sampleRate);
    // The mean of the file's channels at its own rate, for the onset detector (which works at any rate).
    static platform::Result<std::shared_ptr<platform::AudioClip>> MonoMix(const std::string& path);
    // The mean of the channels of the clip the game's decoder makes at `sampleRate`, sample for
    // sample, made a block at a time so the whole pair never exists: half the memory of a song's
    // decoded pair, and none for the chart maker's own mix of it. `mixedChannels` is how many
    // channels were averaged (1 or 2).
    static platform::Result<std::shared_ptr<platform::AudioClip>>
    MixAtRate(const std::string& path, int sampleRate, int& mixedChannels,
              const platform::DecodeProgress& progress = {});
};
