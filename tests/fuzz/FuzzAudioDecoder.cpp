// Fuzz target of the audio decoders: any bytes go through libsndfile's format
// detection and the limits of the file check, then a whole decode at the
// mixer's rate and, on a file that opens, a seek to its middle. Beyond "no
// crash, no sanitizer report" it checks that a clip that decodes has the
// length its file declared, every sample finite.
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_audio_decoder: invariant broken: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto file = platform::AudioFile::openMemory(bytes, "fuzz", 48000);
    if (!file)
        return 0;
    const long declared = (*file)->frames();
    const int rate = (*file)->rate();
    require((*file)->channels() == 1 || (*file)->channels() == 2, "mono or stereo");
    auto clip = platform::decodeAudio(**file, 48000);
    if (clip) {
        require((*clip)->frames() == static_cast<long>(static_cast<long long>(declared) * 48000 / rate),
                "declared length");
        for (float s : (*clip)->samples)
            require(std::isfinite(s), "finite samples");
    }
    auto again = platform::AudioFile::openMemory(bytes, "fuzz", 48000);
    require(static_cast<bool>(again), "a file opens twice");
    if ((*again)->seek(declared / 2)) {
        float frame[2];
        (void)(*again)->read(frame, 1);
    }
    return 0;
}
