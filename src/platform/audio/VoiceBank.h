#pragma once
// The mixer-thread side of the audio players: every voice's clip, position
// and one-shots, mixed into the output. Positions are published through
// atomics for the main thread; nothing here locks or waits.
#include "platform/audio/CommandQueue.h"
#include "platform/audio/MixCommand.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace platform {

class VoiceBank {
  public:
    static constexpr int MAX_VOICES = 128;
    static constexpr int MAX_ONE_SHOTS = 8;

    // What the main thread reads of a voice: the serial of the last position
    // command applied, whether the clip has ended, and the frame position.
    struct Published {
        std::uint32_t serial;
        bool finished;
        long frame;
    };

    // Applies the queued commands, then mixes `frames` stereo frames into `out` (overwritten).
    void mix(float* out, int frames);
    // Main thread: queues a command; false when the queue is full.
    bool send(MixCommand& command) { return commands_.push(command); }
    // Main thread: frees one clip or stream the mixer is done with (rather than on the mixer thread);
    // false when there was none.
    bool takeReleased();
    // Mix blocks in which a streamed voice had fewer frames ready than it should have played.
    long underruns() const { return underruns_.load(std::memory_order_relaxed); }
    Published published(int voice) const;

  private:
    struct Shot {
        std::shared_ptr<const AudioClip> clip;
        long frame = 0;
        float volume = 0.0f;
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<TrackStream> stream;
        long frame = 0;
        std::uint32_t serial = 0;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        bool finished = false;
        float volume = 1.0f;
        float gain = 0.0f;
        std::array<Shot, MAX_ONE_SHOTS> shots;
    };

    void apply(MixCommand& command);
    void release(std::shared_ptr<const AudioClip>& clip);
    void release(std::shared_ptr<TrackStream>& stream);
    void mixVoice(Voice& voice, float* out, int frames);
    void mixStream(Voice& voice, float* out, int frames);
    void publish(int index);

    std::array<Voice, MAX_VOICES> voices_;
    std::array<std::atomic<std::uint64_t>, MAX_VOICES> published_{};
    CommandQueue<MixCommand, 4096> commands_;
    CommandQueue<std::shared_ptr<const AudioClip>, 1024> released_;
    CommandQueue<std::shared_ptr<TrackStream>, 256> releasedStreams_;
    std::atomic<long> underruns_{0};
};

} // namespace platform
