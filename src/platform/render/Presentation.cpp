/*
 * Creates the renderer, mixer, UI, input and song clock as engine services and hooks them into the
 * frame. The phase callbacks hold references to those services and to the engine, so they rely on
 * the engine keeping the services alive while frames run. In the input phase the audio clock
 * advances first, then the song clock, then events are polled. Drawing is hooked up for
 * non-headless options alone.
 */
#include "platform/render/Presentation.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SongClock.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

std::unique_ptr<Renderer> openRenderer(const PresentationOptions& options) {
    if (!options.headless) {
        auto window = WindowRenderer::open(options.width, options.height);
        if (window)
            return std::move(*window);
        Log::problem(window.error() + "; drawing off screen instead");
    }
    return std::make_unique<SoftwareRenderer>(options.width, options.height);
}

AudioBackend audioBackend(const PresentationOptions& options) {
    // The path alone decides: with one set, even a windowed run records instead of opening the
    // device.
    if (!options.recordAudioPath.empty())
        return AudioBackend::Record;
    return options.headless ? AudioBackend::Null : AudioBackend::Device;
}

} // namespace

void installPresentation(Engine& engine, const PresentationOptions& options) {
    Renderer& renderer = engine.adoptService<Renderer>(openRenderer(options));
    AudioMixer& audio =
        engine.adoptService(std::make_unique<AudioMixer>(audioBackend(options), options.recordAudioPath));
    engine.adoptService(std::make_unique<UiSystem>(engine));
    Input& input = engine.adoptService(std::make_unique<Input>(engine));
    SongClock& song = engine.emplaceService<SongClock>();
    // The audio clock is sampled once at the start of the frame, so every reader in the frame agrees.
    engine.onPhase(FramePhase::Input, [&audio, &input, &song, &engine] {
        // Read on both sides of beginFrame, so the difference is how far that call moved the
        // device clock.
        const double device = audio.deviceTime();
        audio.beginFrame(engine.time().unscaledDeltaTime);
        engine.time().deviceDeltaTime = static_cast<float>(audio.deviceTime() - device);
        // Sampled before delta() is read, so the music step belongs to this frame.
        song.sample(engine.time().frameStamp);
        engine.time().musicDeltaTime = static_cast<float>(song.delta());
        input.pollEvents();
    });
    if (!options.headless)
        engine.onPhase(FramePhase::Render, [&renderer, &engine] { renderer.render(engine); });
}

} // namespace platform
