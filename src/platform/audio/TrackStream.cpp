/*
 * A worker thread decodes a clip lap after lap into a ring of samples, and a reader takes them out
 * on another thread with no lock between them. Two growing frame counts carry the hand-over:
 * push() stores samples and then advances written_, read() copies samples and then advances read_.
 * Every finished lap runs to exactly clipFrames_, so ring position p holds clip frame begin_ + p
 * modulo clipFrames_, which history() relies on to find frames again. A failure ends the worker
 * and is left in failed_ and failure_.
 */
#include "platform/audio/TrackStream.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/Spectrum.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace platform {
namespace {

constexpr long BLOCK_FRAMES = 4096;
constexpr long RING_SECONDS = 2;
// Output frames decoded and dropped before a resampled start, so the filter holds what came before
// it: the samples then match those of the whole file decoded from its beginning.
constexpr long WARM_UP_FRAMES = 8192;
constexpr auto IDLE = std::chrono::milliseconds(2);

} // namespace

// A looping ring opens Spectrum::SIZE frames before the start, and read_ begins past them: in a
// clip of 100000 frames, start 100 gives begin_ -1948 and read_ 2048. The thread starts last
// because push() measures its room from read_.
TrackStream::TrackStream(const AudioClip& clip, long startFrame, bool looping)
    : path_(clip.streamFile), channels_(clip.channels), rate_(clip.sampleRate), clipFrames_(clip.frames()),
      begin_(std::clamp(startFrame, 0L, clipFrames_) - Spectrum::SIZE),
      capacity_(RING_SECONDS * clip.sampleRate + HISTORY_FRAMES),
      ring_(std::make_unique<std::atomic<float>[]>(static_cast<std::size_t>(capacity_ * clip.channels))) {
    if (!looping || clipFrames_ <= 0)
        begin_ = std::max(begin_, 0L);
    read_.store(std::clamp(startFrame, 0L, clipFrames_) - begin_);
    worker_ = std::thread([this] { work(); });
}

// The flag must be set before the join: a worker facing a full ring sees it in push() after its
// nap, and would otherwise never return.
TrackStream::~TrackStream() {
    stopping_.store(true);
    worker_.join();
}

void TrackStream::fail(std::string why) {
    std::lock_guard lock(failureMutex_);
    failure_ = std::move(why);
    failed_.store(true, std::memory_order_release);
}

std::string TrackStream::failure() const {
    std::lock_guard lock(failureMutex_);
    return failure_;
}

void TrackStream::work() {
    auto file = AudioFile::open(path_, rate_);
    if (!file)
        return fail(file.error());
    // A clip length of 0 must stop here, since the loop below divides by it.
    if ((*file)->channels() != channels_ || clipFrames_ <= 0)
        return fail(path_ + ": the file changed since it was loaded");
    // C++ keeps the sign in %, hence the second modulo: begin_ -1948 in 100000 frames becomes clip
    // frame 98052. Later laps start at 0.
    for (long from = (begin_ % clipFrames_ + clipFrames_) % clipFrames_; decodeFrom(**file, from); from = 0) {
    }
}

bool TrackStream::decodeFrom(AudioFile& file, long from) {
    Resampler resampler(channels_, file.rate(), rate_);
    // A resampled start begins on an input frame that falls exactly on an output frame, a little early.
    long inStart = from;
    long outStart = from;
    // From 44100 to 48000 Hz the common divisor is 300, so 147 input frames span exactly 160
    // output frames. For from = 100000 that gives 573 steps: reading starts at input frame 84231,
    // which is output frame 91680, and the 8320 frames up to from are dropped.
    if (file.rate() != rate_) {
        const long common = std::gcd(static_cast<long>(file.rate()), static_cast<long>(rate_));
        const long inStep = file.rate() / common;
        const long outStep = rate_ / common;
        const long steps = std::max(0L, from - WARM_UP_FRAMES) / outStep;
        inStart = steps * inStep;
        outStart = steps * outStep;
    }
    if (Status sought = file.seek(std::min(inStart, file.frames())); !sought) {
        fail(sought.error());
        return false;
    }
    std::vector<float> in(static_cast<std::size_t>(BLOCK_FRAMES * channels_));
    std::vector<float> out;
    long at = outStart;
    for (bool ended = false; !ended && at < clipFrames_;) {
        Result<long> got = file.read(in.data(), BLOCK_FRAMES);
        if (!got) {
            fail(got.error());
            return false;
        }
        out.clear();
        ended = *got == 0;
        if (ended)
            resampler.finish(out);
        else
            resampler.process(in.data(), *got, out);
        const long made = static_cast<long>(out.size()) / channels_;
        // Output before from is warm-up, and output past the clip's length would shift the next
        // lap, so both are cut off; a block wholly inside the warm-up pushes nothing.
        const long skip = std::clamp(from - at, 0L, made);
        const long keep = std::min(made - skip, clipFrames_ - (at + skip));
        if (keep > 0 && !push(out.data() + skip * channels_, keep))
            return false;
        at += made;
    }
    // The whole-file decode pads a resampled tail that comes out a frame short; so does the stream.
    const std::vector<float> silence(static_cast<std::size_t>(channels_), 0.0f);
    for (at = std::max(at, from); at < clipFrames_; ++at)
        if (!push(silence.data(), 1))
            return false;
    return !stopping_.load();
}

bool TrackStream::push(const float* frames, long count) {
    while (count > 0) {
        if (stopping_.load(std::memory_order_relaxed))
            return false;
        const long written = written_.load(std::memory_order_relaxed);
        // The history frames are never offered as room, so the worker cannot overwrite a frame
        // until the reader is more than HISTORY_FRAMES past it.
        const long room = capacity_ - HISTORY_FRAMES - (written - read_.load(std::memory_order_acquire));
        if (room <= 0) {
            std::this_thread::sleep_for(IDLE);
            continue;
        }
        const long n = std::min(room, count);
        for (long f = 0; f < n; ++f) {
            const long slot = (written + f) % capacity_ * channels_;
            for (int c = 0; c < channels_; ++c)
                ring_[static_cast<std::size_t>(slot + c)].store(frames[f * channels_ + c],
                                                                std::memory_order_relaxed);
        }
        written_.store(written + n, std::memory_order_release);
        frames += n * channels_;
        count -= n;
    }
    return true;
}

long TrackStream::read(float* out, long count) {
    const long read = read_.load(std::memory_order_relaxed);
    // The difference is negative until the worker has filled the lead-in before the start, hence
    // the lower bound of 0.
    const long n = std::clamp(written_.load(std::memory_order_acquire) - read, 0L, count);
    for (long f = 0; f < n; ++f) {
        const long slot = (read + f) % capacity_ * channels_;
        for (int c = 0; c < channels_; ++c)
            out[f * channels_ + c] =
                ring_[static_cast<std::size_t>(slot + c)].load(std::memory_order_relaxed);
    }
    read_.store(read + n, std::memory_order_release);
    return n;
}

// True does not promise `count` frames, since a failed worker also ends the wait. The worker gets
// at most RING_SECONDS ahead, so a larger count runs into the deadline.
bool TrackStream::waitFor(long count, double seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (written_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed) < count) {
        if (failed_.load(std::memory_order_acquire))
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void TrackStream::history(long endFrame, bool loop, float gain, std::span<float> out) const {
    const long n = static_cast<long>(out.size());
    std::fill(out.begin(), out.end(), 0.0f);
    if (clipFrames_ <= 0)
        return;
    const long read = read_.load(std::memory_order_acquire);
    const long written = written_.load(std::memory_order_acquire);
    // The ring position holding `endFrame` nearest the read position (the clip may have looped since).
    long back = ((begin_ + read - endFrame) % clipFrames_ + clipFrames_) % clipFrames_;
    // The shorter way round wins: in a 1000-frame clip a back of 990 becomes -10, so the end lies
    // 10 frames ahead of the read position.
    if (back > clipFrames_ / 2)
        back -= clipFrames_;
    const long end = read - back;
    for (long i = 0; i < n; ++i) {
        const long position = end - n + i;
        const long frame = endFrame - n + i;
        const bool inside = loop || (frame >= 0 && frame < clipFrames_);
        const bool held = position >= 0 && position < written && position >= read - HISTORY_FRAMES;
        out[static_cast<std::size_t>(i)] =
            inside && held ? ring_[static_cast<std::size_t>(position % capacity_ * channels_)].load(
                                 std::memory_order_relaxed) *
                                 gain
                           : 0.0f;
    }
    // Frames the worker may have overwritten while they were copied read as silence.
    const long after = read_.load(std::memory_order_acquire);
    for (long i = 0; i < n && end - n + i < after - HISTORY_FRAMES; ++i)
        out[static_cast<std::size_t>(i)] = 0.0f;
}

} // namespace platform
