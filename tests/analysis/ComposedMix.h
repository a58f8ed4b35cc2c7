#pragma once
// A composed song's full mix as a player hears it: its music and voices
// tracks, rendered at build time, summed at the rate asked for.
#include "platform/audio/AudioDecoder.h"

#include <filesystem>
#include <optional>
#include <string>

inline std::optional<platform::AudioClip> composedMix(const std::filesystem::path& data,
                                                      const std::string& song, int sampleRate) {
    auto music = platform::decodeAudioFile((data / "Music" / (song + ".ogg")).string(), sampleRate);
    auto voices = platform::decodeAudioFile((data / "Voices" / (song + ".ogg")).string(), sampleRate);
    if (!music || !voices)
        return std::nullopt;
    platform::AudioClip mix = **music;
    for (std::size_t i = 0; i < mix.samples.size() && i < (*voices)->samples.size(); ++i)
        mix.samples[i] += (*voices)->samples[i];
    return mix;
}
