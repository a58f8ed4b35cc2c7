#pragma once
// Installs the presentation services in an engine: renderer, audio mixer, UI
// and input, hooked into the frame. Headless engines get the software
// renderer (drawn only for screenshots) and the null or recording audio
// output; windowed ones open the window and the audio device, falling back to
// those when the system has none.
#include <string>

namespace platform {

class Engine;

struct PresentationOptions {
    // No window, no audio device.
    bool headless = true;
    // Size of the window, or of the software renderer's image (also the size of headless screenshots).
    int width = 1280;
    int height = 720;
    // With headless: the mix is written to this WAV file.
    std::string recordAudioPath;
};

// Adds Renderer, AudioMixer, UiSystem and Input to the engine's services.
void installPresentation(Engine& engine, const PresentationOptions& options = {});

} // namespace platform
