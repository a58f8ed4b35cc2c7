#pragma once
// One playing of a streamed clip: a worker thread decodes the file ahead into
// a ring buffer of about two seconds at the mixer's rate, and the mixer reads
// from it without ever waiting. The ring holds the clip as a loop plays it
// (after the last frame comes the first), so the mixer alone decides whether
// the track ends or loops. The frames just played stay in the ring a while
// longer for the spectrum.
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace platform {

class TrackStream {
  public:
    // Frames kept behind the read position for the spectrum (the device clock lags the mixer).
    static constexpr long HISTORY_FRAMES = 16384;

    // Starts decoding `clip` (streamed) so that the first frame read is clip frame `startFrame`;
    // `looping` says whether the frames just before a start near 0 are the clip's last ones.
    TrackStream(const AudioClip& clip, long startFrame, bool looping);
    // Stops the worker; only the main thread destroys a stream.
    ~TrackStream();
    TrackStream(const TrackStream&) = delete;
    TrackStream& operator=(const TrackStream&) = delete;

    // Mixer thread: copies up to `count` frames (the clip's channels, interleaved) into `out` and
    // returns how many were ready. Never waits.
    long read(float* out, long count);
    // Waits until `count` frames are ready (or the worker has failed); false when `seconds` pass first.
    // For the back-ends that mix on the main thread, where the mix must not depend on the worker's speed.
    bool waitFor(long count, double seconds) const;
    // Channel 0 of the clip frames just before `endFrame`, times `gain`, into `out`; 0 where the ring
    // does not hold the frame, or (unless `loop`) where it lies outside the clip.
    void history(long endFrame, bool loop, float gain, std::span<float> out) const;
    // True once the worker has stopped on an error: no more frames will come.
    bool failed() const { return failed_.load(std::memory_order_acquire); }
    // Why the worker stopped, or empty while it runs.
    std::string failure() const;

  private:
    void work();
    // Worker: decodes from clip frame `from` to the clip's end into the ring; false once stopping or failed.
    bool decodeFrom(class AudioFile& file, long from);
    bool push(const float* frames, long count);
    void fail(std::string why);

    std::string path_;
    int channels_;
    int rate_;
    long clipFrames_;
    // The clip frame at ring position 0: a little before the start, for the spectrum (negative when
    // a looping track starts near 0 and the ring opens with the clip's end).
    long begin_;
    long capacity_;
    std::unique_ptr<std::atomic<float>[]> ring_;
    // Ring positions: frames written by the worker and read by the mixer since begin_.
    std::atomic<long> written_{0};
    std::atomic<long> read_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> failed_{false};
    mutable std::mutex failureMutex_;
    std::string failure_;
    std::thread worker_;
};

} // namespace platform
