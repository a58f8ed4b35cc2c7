/*
 * Opens an SDL output whose audio thread has the mix function fill each buffer, then clamps the
 * samples to -1..1. Each callback ends by storing a timestamp atomically, from which other threads
 * estimate how far playback has moved since. The granted rate may differ from the requested one.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

SdlAudioDevice::~SdlAudioDevice() {
    close();
}

bool SdlAudioDevice::open(int rate, int bufferFrames, MixFunction mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::line(std::string("audio: no audio system: ") + SDL_GetError());
        return false;
    }
    // Set before the device opens, because the audio thread calls it.
    mix_ = std::move(mix);
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::line(std::string("audio: no output device: ") + SDL_GetError());
        // Undone here because close() returns early while device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = have.freq;
    bufferFrames_ = have.samples;
    // SDL opens devices paused, so the fields above are set before the first callback.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::close() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

double SdlAudioDevice::secondsSinceCallback() const {
    const std::uint64_t last = lastCallback_.load(std::memory_order_acquire);
    if (last == 0)
        return 0.0;
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    // Capped at one buffer: with 512 frames at 48000 Hz the result stops at about 10.7 ms, however
    // late the next callback is.
    return std::min(elapsed, static_cast<double>(bufferFrames_) / rate_);
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    float* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    device->mix_(out, frames);
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    device->lastCallback_.store(SDL_GetPerformanceCounter(), std::memory_order_release);
}

} // namespace platform
