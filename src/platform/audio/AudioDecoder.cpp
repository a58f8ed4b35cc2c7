#include "platform/audio/AudioDecoder.h"

#include "platform/audio/Resampler.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

// Long files are rejected before they exhaust memory: an hour of stereo at 48 kHz.
constexpr long MAX_FRAMES = 48000L * 3600L;

struct Pcm {
    std::vector<float> samples;
    int channels = 0;
    int rate = 0;
};

std::string describe(const std::string& path, const char* what) { return path + ": " + what; }

Result<Pcm> decodeOgg(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return Error{describe(path, "not a readable Ogg Vorbis file")};
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        ov_clear(&vf);
        return Error{describe(path, "Ogg Vorbis stream without channels or rate")};
    }
    Pcm pcm{{}, info->channels, static_cast<int>(info->rate)};
    int section = 0;
    for (;;) {
        float** channels = nullptr;
        const long frames = ov_read_float(&vf, &channels, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;
        if (frames < 0) {
            ov_clear(&vf);
            return Error{describe(path, "corrupt Ogg Vorbis data")};
        }
        // A chained stream may change its channel count; such files are not music we ship.
        const vorbis_info* now = ov_info(&vf, section);
        if (!now || now->channels != pcm.channels) {
            ov_clear(&vf);
            return Error{describe(path, "Ogg Vorbis stream changes its channel count")};
        }
        if (static_cast<long>(pcm.samples.size()) / pcm.channels + frames > MAX_FRAMES) {
            ov_clear(&vf);
            return Error{describe(path, "audio longer than an hour")};
        }
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < pcm.channels; ++c) pcm.samples.push_back(channels[c][f]);
    }
    ov_clear(&vf);
    return pcm;
}

Result<Pcm> decodeWav(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length))
        return Error{describe(path, SDL_GetError())};
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        return Error{describe(path, "unsupported WAV sample format")};
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return Error{describe(path, "WAV conversion failed")};
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    Pcm pcm{std::vector<float>(static_cast<std::size_t>(bytes) / sizeof(float)), spec.channels, spec.freq};
    std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * sizeof(float));
    if (pcm.channels < 1 || pcm.rate < 1) return Error{describe(path, "WAV without channels or rate")};
    return pcm;
}

// The mixer plays mono or stereo; wider layouts keep their front pair.
void keepFrontPair(Pcm& pcm) {
    if (pcm.channels <= 2) return;
    std::vector<float> stereo;
    stereo.reserve(pcm.samples.size() / pcm.channels * 2);
    for (std::size_t i = 0; i + pcm.channels <= pcm.samples.size(); i += pcm.channels) {
        stereo.push_back(pcm.samples[i]);
        stereo.push_back(pcm.samples[i + 1]);
    }
    pcm.samples = std::move(stereo);
    pcm.channels = 2;
}

} // namespace

Result<std::shared_ptr<AudioClip>> decodeAudioFile(const std::string& path, int sampleRate) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Result<Pcm> pcm = extension == ".wav" ? decodeWav(path) : decodeOgg(path);
    if (!pcm) return Error{pcm.error()};
    keepFrontPair(*pcm);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::filesystem::path(path).stem().string();
    clip->channels = pcm->channels;
    clip->sampleRate = sampleRate;
    clip->samples = resample(pcm->samples, pcm->channels, pcm->rate, sampleRate);
    return clip;
}

} // namespace platform
