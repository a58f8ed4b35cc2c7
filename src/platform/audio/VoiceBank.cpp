#include "platform/audio/VoiceBank.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Packing of a published voice: 42 bits of frame position (years at 48 kHz),
// one "finished" bit, 21 bits of command serial.
constexpr int FRAME_BITS = 42;
constexpr std::uint64_t FRAME_MASK = (std::uint64_t{1} << FRAME_BITS) - 1;
constexpr std::uint64_t FINISHED_BIT = std::uint64_t{1} << FRAME_BITS;
constexpr int SERIAL_SHIFT = FRAME_BITS + 1;
constexpr std::uint32_t SERIAL_MASK = (1u << 21) - 1;

// Adds one clip frame, mono or stereo, into a stereo output frame.
inline void addFrame(const AudioClip& clip, long frame, float gain, float* out) {
    if (clip.channels == 1) {
        const float s = clip.samples[static_cast<std::size_t>(frame)] * gain;
        out[0] += s;
        out[1] += s;
    } else {
        const std::size_t i = static_cast<std::size_t>(frame) * static_cast<std::size_t>(clip.channels);
        out[0] += clip.samples[i] * gain;
        out[1] += clip.samples[i + 1] * gain;
    }
}

} // namespace

bool VoiceBank::takeReleased() {
    return released_.pop().has_value() || releasedStreams_.pop().has_value();
}

VoiceBank::Published VoiceBank::published(int voice) const {
    const std::uint64_t v = published_[static_cast<std::size_t>(voice)].load(std::memory_order_acquire);
    return {static_cast<std::uint32_t>(v >> SERIAL_SHIFT), (v & FINISHED_BIT) != 0,
            static_cast<long>(v & FRAME_MASK)};
}

void VoiceBank::release(std::shared_ptr<const AudioClip>& clip) {
    // Freeing a clip's PCM can take long; the main thread does it. If its
    // queue is full the clip is freed here, which is slow but still safe.
    if (clip && !released_.push(clip))
        clip.reset();
}

void VoiceBank::release(std::shared_ptr<TrackStream>& stream) {
    // Ending a stream joins its worker; the fallback here waits for at most one decoded block.
    if (stream && !releasedStreams_.push(stream))
        stream.reset();
}

void VoiceBank::apply(MixCommand& c) {
    Voice& v = voices_[static_cast<std::size_t>(c.voice)];
    switch (c.type) {
    case MixCommand::Type::Play:
        release(v.clip);
        release(v.stream);
        v.clip = std::move(c.clip);
        v.stream = std::move(c.stream);
        v.frame = c.frame;
        v.serial = c.serial;
        v.playing = v.clip != nullptr;
        v.paused = false;
        v.finished = false;
        v.loop = c.flag;
        v.volume = c.volume;
        v.gain = c.volume;
        break;
    case MixCommand::Type::Pause:
        v.paused = true;
        break;
    case MixCommand::Type::Resume:
        v.paused = false;
        break;
    case MixCommand::Type::Stop:
        v.playing = false;
        v.finished = false;
        v.frame = 0;
        v.serial = c.serial;
        release(v.stream);
        for (Shot& s : v.shots)
            release(s.clip);
        break;
    case MixCommand::Type::Volume:
        v.volume = c.volume;
        break;
    case MixCommand::Type::Loop:
        v.loop = c.flag;
        break;
    case MixCommand::Type::Seek:
        v.serial = c.serial;
        v.frame = v.clip ? std::clamp(c.frame, 0L, v.clip->frames()) : 0;
        v.finished = false;
        if (c.stream) {
            release(v.stream);
            v.stream = std::move(c.stream);
        }
        break;
    case MixCommand::Type::OneShot: {
        auto slot = std::find_if(v.shots.begin(), v.shots.end(), [](const Shot& s) { return !s.clip; });
        // All slots busy: the shot closest to its end gives way.
        if (slot == v.shots.end())
            slot = std::max_element(v.shots.begin(), v.shots.end(), [](const Shot& a, const Shot& b) {
                return a.frame * 1.0 / a.clip->frames() < b.frame * 1.0 / b.clip->frames();
            });
        release(slot->clip);
        slot->clip = std::move(c.clip);
        slot->frame = 0;
        slot->volume = c.volume;
        break;
    }
    case MixCommand::Type::Release:
        release(v.clip);
        release(v.stream);
        for (Shot& s : v.shots)
            release(s.clip);
        v = Voice{};
        v.serial = c.serial;
        break;
    }
    release(c.clip);
    release(c.stream);
    publish(c.voice);
}

void VoiceBank::mixVoice(Voice& v, float* out, int frames) {
    if (v.paused)
        return;
    if (v.playing && v.stream && v.clip->frames() > 0) {
        mixStream(v, out, frames);
    } else if (v.playing && v.clip && !v.clip->streamed() && v.clip->frames() > 0) {
        const AudioClip& clip = *v.clip;
        // The gain ramps over the block so volume changes never click.
        const float step = (v.volume - v.gain) / static_cast<float>(frames);
        for (int f = 0; f < frames; ++f) {
            if (v.frame >= clip.frames()) {
                if (!v.loop) {
                    v.playing = false;
                    v.finished = true;
                    break;
                }
                v.frame = 0;
            }
            v.gain += step;
            addFrame(clip, v.frame++, v.gain, out + 2 * f);
        }
        // A looping clip that just reached its end reads as back at the start.
        if (v.loop && v.frame >= clip.frames())
            v.frame = 0;
        v.gain = v.volume;
    }
    for (Shot& s : v.shots) {
        if (!s.clip)
            continue;
        const long n = std::min<long>(frames, s.clip->frames() - s.frame);
        for (long f = 0; f < n; ++f)
            addFrame(*s.clip, s.frame++, s.volume * v.volume, out + 2 * f);
        if (s.frame >= s.clip->frames())
            release(s.clip);
    }
}

void VoiceBank::mixStream(Voice& v, float* out, int frames) {
    const long length = v.clip->frames();
    const int channels = v.clip->channels;
    const float step = (v.volume - v.gain) / static_cast<float>(frames);
    constexpr long CHUNK = 256;
    std::array<float, 2 * CHUNK> chunk;
    for (int f = 0; f < frames;) {
        if (v.frame >= length) {
            if (!v.loop) {
                v.playing = false;
                v.finished = true;
                break;
            }
            v.frame = 0;
        }
        const long want = std::min({CHUNK, static_cast<long>(frames - f), length - v.frame});
        const long got = v.stream->read(chunk.data(), want);
        for (long i = 0; i < got; ++i, ++f) {
            v.gain += step;
            const float left = chunk[static_cast<std::size_t>(i * channels)];
            const float right = chunk[static_cast<std::size_t>(i * channels + channels - 1)];
            out[2 * f] += left * v.gain;
            out[2 * f + 1] += right * v.gain;
        }
        v.frame += got;
        // A file that failed mid-song plays on as silence, so the song still ends on time.
        if (got < want && v.stream->failed()) {
            v.frame += want - got;
            f += static_cast<int>(want - got);
            continue;
        }
        // The decoder is behind: the rest of the block is silence and the position waits for it.
        if (got < want) {
            underruns_.fetch_add(1, std::memory_order_relaxed);
            break;
        }
    }
    if (v.loop && v.frame >= length)
        v.frame = 0;
    v.gain = v.volume;
}

void VoiceBank::publish(int index) {
    const Voice& v = voices_[static_cast<std::size_t>(index)];
    const std::uint64_t packed = (static_cast<std::uint64_t>(v.serial & SERIAL_MASK) << SERIAL_SHIFT) |
                                 (v.finished ? FINISHED_BIT : 0) |
                                 (static_cast<std::uint64_t>(v.frame) & FRAME_MASK);
    published_[static_cast<std::size_t>(index)].store(packed, std::memory_order_release);
}

void VoiceBank::mix(float* out, int frames) {
    while (auto command = commands_.pop())
        apply(*command);
    if (frames <= 0)
        return;
    std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    for (int i = 0; i < MAX_VOICES; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (!v.clip &&
            std::none_of(v.shots.begin(), v.shots.end(), [](const Shot& s) { return s.clip != nullptr; }))
            continue;
        mixVoice(v, out, frames);
        publish(i);
    }
}

} // namespace platform
