#include "platform/audio/AudioMixer.h"

#include "platform/audio/LayeredClock.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/Spectrum.h"
#include "platform/audio/VoiceBank.h"
#include "platform/audio/WavWriter.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace platform {
namespace {

constexpr int RATE = 48000;
// Small enough that a press is heard within about 10 ms of the callback.
constexpr int BUFFER_FRAMES = 512;
constexpr std::uint32_t SERIAL_MASK = (1u << 21) - 1;
// How long a back-end without a device waits for a stream's decoder before it mixes silence.
constexpr double STREAM_WAIT_SECONDS = 10.0;
// How long the plays and seeks of streamed tracks wait for their first blocks before they reach the
// mixer. A decoder slower than this is left behind (the mix then waits for it, counting underruns).
constexpr double STREAM_START_SECONDS = 0.5;

// What the main thread knows of a voice, and its clock for this frame.
struct Mirror {
    bool used = false;
    std::shared_ptr<const AudioClip> clip;
    // The playing of a streamed clip, shared with the mixer thread (for the spectrum).
    std::shared_ptr<TrackStream> stream;
    bool streamFailureShown = false;
    // A play or seek of a streamed track not yet sent to the mixer (see State::deferred).
    bool deferred = false;
    MixCommand deferredCommand;
    std::uint32_t serial = 0;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float volume = 1.0f;
    LayeredClock clock;
    double time = 0.0;
};

} // namespace

struct AudioMixer::State {
    AudioBackend backend;
    VoiceBank bank;
    std::array<Mirror, VoiceBank::MAX_VOICES> voices;
    SdlAudioDevice device;
    WavWriter recorder;
    int rate = RATE;
    double pendingFrames = 0.0;
    double userOffset = 0.0;
    std::array<float, AUDIO_GROUPS> groupVolumes{1.0f, 1.0f, 1.0f};
    std::vector<float> scratch = std::vector<float>(2 * BUFFER_FRAMES);
    // Frames the device callback has mixed, and the output's clock over them.
    std::atomic<long long> deviceFrames{0};
    LayeredClock deviceClock;
    Spectrum spectrum;
    std::array<float, Spectrum::SIZE> block{};

    Mirror* mirror(int voice) {
        if (voice < 0 || voice >= VoiceBank::MAX_VOICES || !voices[static_cast<std::size_t>(voice)].used)
            return nullptr;
        return &voices[static_cast<std::size_t>(voice)];
    }
    // The device mix never waits, so a streamed track sent while its decoder still opens the file would
    // play its opening as silence and fall a block behind a track started with it. Its play or seek is
    // held back until the next frame starts or another command goes out; then the decoders of every
    // held track have their first blocks, and the held commands go out together.
    bool anyDeferred = false;

    void sendNow(MixCommand& command) {
        // Only the main thread may wait here, and only while the mixer thread drains the queue.
        while (!bank.send(command))
            std::this_thread::yield();
    }
    void send(MixCommand command) {
        sendDeferred();
        sendNow(command);
    }
    void sendDeferred() {
        if (!anyDeferred)
            return;
        anyDeferred = false;
        for (Mirror& m : voices)
            if (m.deferred)
                m.deferredCommand.stream->waitFor(BUFFER_FRAMES, STREAM_START_SECONDS);
        for (Mirror& m : voices)
            if (m.deferred) {
                m.deferred = false;
                sendNow(m.deferredCommand);
                m.deferredCommand = MixCommand{};
            }
    }
    void sendPositioned(int voice, Mirror& m, MixCommand command) {
        if (m.deferred)
            sendDeferred();
        m.serial = (m.serial + 1) & SERIAL_MASK;
        command.voice = voice;
        command.serial = m.serial;
        if (!command.stream)
            return send(std::move(command));
        m.deferredCommand = std::move(command);
        m.deferred = true;
        anyDeferred = true;
    }
    // Runs the mix on this thread for the back-ends without a device.
    void advance(double seconds) {
        pendingFrames += seconds * rate;
        auto frames = static_cast<long>(pendingFrames);
        pendingFrames -= static_cast<double>(frames);
        bank.mix(scratch.data(), 0);
        while (frames > 0) {
            const int n = static_cast<int>(std::min<long>(frames, BUFFER_FRAMES));
            // Without a device the mix must not depend on how fast the decoder runs, so it waits for it.
            for (Mirror& m : voices)
                if (m.used && m.stream && m.playing && !m.paused &&
                    !m.stream->waitFor(n, STREAM_WAIT_SECONDS))
                    Log::problem("audio: " + m.clip->name + " fell behind its decoder");
            bank.mix(scratch.data(), n);
            if (backend == AudioBackend::Record)
                recorder.write(scratch.data(), n);
            frames -= n;
        }
    }
};

AudioMixer::AudioMixer(AudioBackend backend, std::string recordPath) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.backend = backend;
    if (backend == AudioBackend::Device && !s.device.open(RATE, BUFFER_FRAMES, [&s](float* out, int frames) {
            s.bank.mix(out, frames);
            s.deviceFrames.fetch_add(frames, std::memory_order_relaxed);
        })) {
        s.backend = AudioBackend::Null;
    }
    if (s.backend == AudioBackend::Device)
        s.rate = s.device.rate();
    if (backend == AudioBackend::Record) {
        if (Status opened = s.recorder.open(recordPath, s.rate); !opened) {
            Log::problem(opened.error());
            s.backend = AudioBackend::Null;
        }
    }
}

AudioMixer::~AudioMixer() {
    state_->device.close();
    state_->recorder.close();
}

int AudioMixer::sampleRate() const {
    return state_->rate;
}
AudioBackend AudioMixer::backend() const {
    return state_->backend;
}
void AudioMixer::setUserOffset(double seconds) {
    state_->userOffset = seconds;
}
double AudioMixer::userOffset() const {
    return state_->userOffset;
}

void AudioMixer::setGroupVolume(AudioGroup group, float volume) {
    state_->groupVolumes[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::groupVolume(AudioGroup group) const {
    return state_->groupVolumes[static_cast<std::size_t>(group)];
}

void AudioMixer::beginFrame(double unscaledDeltaSeconds) {
    State& s = *state_;
    const bool device = s.backend == AudioBackend::Device;
    s.sendDeferred();
    if (!device)
        s.advance(unscaledDeltaSeconds);
    while (s.bank.takeReleased()) {
    }
    const double latency = device ? static_cast<double>(s.device.bufferFrames()) / s.rate : 0.0;
    const double intoBuffer = device ? s.device.secondsSinceCallback() : 0.0;
    if (device) {
        const double played = static_cast<double>(s.deviceFrames.load(std::memory_order_relaxed)) / s.rate -
                              latency + intoBuffer;
        s.deviceClock.update(std::max(0.0, played), true, unscaledDeltaSeconds);
    } else {
        s.deviceClock.reset(s.deviceClock.value() + unscaledDeltaSeconds);
    }
    for (int i = 0; i < VoiceBank::MAX_VOICES; ++i) {
        Mirror& m = s.voices[static_cast<std::size_t>(i)];
        if (!m.used)
            continue;
        if (m.stream && !m.streamFailureShown && m.stream->failed()) {
            Log::problem("audio: " + m.stream->failure());
            m.streamFailureShown = true;
        }
        const VoiceBank::Published p = s.bank.published(i);
        const bool known = p.serial == m.serial;
        if (known && p.finished)
            m.playing = false;
        const bool running = known && m.playing && !m.paused;
        double source = known ? static_cast<double>(p.frame) / s.rate : m.clock.value();
        if (device && running)
            source = std::max(0.0, source - latency + intoBuffer);
        if (device)
            m.clock.update(source, running, unscaledDeltaSeconds);
        else
            m.clock.reset(source);
        m.time = m.clock.value() + s.userOffset;
    }
}

int AudioMixer::createVoice() {
    for (int i = 0; i < VoiceBank::MAX_VOICES; ++i) {
        Mirror& m = state_->voices[static_cast<std::size_t>(i)];
        if (m.used)
            continue;
        const std::uint32_t serial = m.serial;
        m = Mirror{};
        m.used = true;
        m.serial = serial;
        return i;
    }
    Log::problem("audio: every voice is in use; a player stays silent");
    return -1;
}

void AudioMixer::destroyVoice(int voice) {
    Mirror* m = state_->mirror(voice);
    if (!m)
        return;
    state_->sendPositioned(voice, *m, {.type = MixCommand::Type::Release});
    m->used = false;
    m->clip.reset();
    m->stream.reset();
}

void AudioMixer::playVoice(int voice, std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop,
                           float volume) {
    Mirror* m = state_->mirror(voice);
    if (!m)
        return;
    const double start = clip ? std::clamp(startSeconds, 0.0, static_cast<double>(clip->length())) : 0.0;
    m->clip = clip;
    m->playing = clip != nullptr;
    m->paused = false;
    m->loop = loop;
    m->volume = volume;
    m->clock.reset(start);
    m->time = start + state_->userOffset;
    const long frame = std::lround(start * state_->rate);
    m->stream =
        m->clip && m->clip->streamed() ? std::make_shared<TrackStream>(*m->clip, frame, loop) : nullptr;
    m->streamFailureShown = false;
    state_->sendPositioned(voice, *m,
                           {.type = MixCommand::Type::Play,
                            .clip = std::move(clip),
                            .stream = m->stream,
                            .frame = frame,
                            .volume = volume,
                            .flag = loop});
}

void AudioMixer::pauseVoice(int voice, bool paused) {
    Mirror* m = state_->mirror(voice);
    if (!m || !m->playing || m->paused == paused)
        return;
    m->paused = paused;
    state_->send({.type = paused ? MixCommand::Type::Pause : MixCommand::Type::Resume, .voice = voice});
}

void AudioMixer::stopVoice(int voice) {
    Mirror* m = state_->mirror(voice);
    if (!m)
        return;
    m->playing = false;
    m->paused = false;
    m->stream.reset();
    m->clock.reset(0.0);
    m->time = state_->userOffset;
    state_->sendPositioned(voice, *m, {.type = MixCommand::Type::Stop});
}

void AudioMixer::setVoiceVolume(int voice, float volume) {
    Mirror* m = state_->mirror(voice);
    if (!m || m->volume == volume)
        return;
    m->volume = volume;
    state_->send({.type = MixCommand::Type::Volume, .voice = voice, .volume = volume});
}

void AudioMixer::setVoiceLoop(int voice, bool loop) {
    Mirror* m = state_->mirror(voice);
    if (!m || m->loop == loop)
        return;
    m->loop = loop;
    state_->send({.type = MixCommand::Type::Loop, .voice = voice, .flag = loop});
}

void AudioMixer::seekVoice(int voice, double seconds) {
    Mirror* m = state_->mirror(voice);
    if (!m || !m->clip)
        return;
    const double at = std::clamp(seconds, 0.0, static_cast<double>(m->clip->length()));
    m->clock.reset(at);
    m->time = at + state_->userOffset;
    const long frame = std::lround(at * state_->rate);
    // A streamed track restarts its decoder at the new position; the old one ends once the mixer lets go.
    if (m->stream)
        m->stream = std::make_shared<TrackStream>(*m->clip, frame, m->loop);
    state_->sendPositioned(voice, *m, {.type = MixCommand::Type::Seek, .stream = m->stream, .frame = frame});
}

void AudioMixer::playOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volume) {
    if (!state_->mirror(voice) || !clip)
        return;
    if (clip->streamed()) {
        Log::problem("audio: " + clip->name + " is too long to play as a one-shot");
        return;
    }
    state_->send(
        {.type = MixCommand::Type::OneShot, .voice = voice, .clip = std::move(clip), .volume = volume});
}

bool AudioMixer::voicePlaying(int voice) const {
    const Mirror* m = state_->mirror(voice);
    return m && m->playing && !m->paused;
}

bool AudioMixer::voiceStarted(int voice) const {
    const Mirror* m = state_->mirror(voice);
    return m && m->playing;
}

double AudioMixer::deviceTime() const {
    return state_->deviceClock.value();
}

double AudioMixer::voiceTime(int voice) const {
    const Mirror* m = state_->mirror(voice);
    return m ? m->time : 0.0;
}

void AudioMixer::voiceSpectrum(int voice, std::span<float, 1024> out) const {
    State& s = *state_;
    const Mirror* m = s.mirror(voice);
    std::fill(out.begin(), out.end(), 0.0f);
    if (!m || !m->clip || !m->playing || m->clip->frames() == 0)
        return;
    const AudioClip& clip = *m->clip;
    const long end = std::lround(m->clock.value() * s.rate);
    if (m->stream) {
        m->stream->history(end, m->loop, m->volume, s.block);
        s.spectrum.compute(s.block, out);
        return;
    }
    for (long n = 0; n < Spectrum::SIZE; ++n) {
        long frame = end - Spectrum::SIZE + n;
        if (m->loop)
            frame = ((frame % clip.frames()) + clip.frames()) % clip.frames();
        const bool inside = frame >= 0 && frame < clip.frames();
        s.block[static_cast<std::size_t>(n)] =
            inside ? clip.samples[static_cast<std::size_t>(frame * clip.channels)] * m->volume : 0.0f;
    }
    s.spectrum.compute(s.block, out);
}

void AudioMixer::mix(float* out, int frames) {
    state_->sendDeferred();
    state_->bank.mix(out, frames);
}

long AudioMixer::underruns() const {
    return state_->bank.underruns();
}

} // namespace platform
