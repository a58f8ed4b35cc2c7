/*
 * Decodes a whole Ogg Vorbis file into memory, block by block, giving an error for files that
 * cannot be opened, have more than two channels or contain damaged data.
 */
#include "OggReader.h"

#include <vorbis/vorbisfile.h>

#include <memory>

namespace compose {

platform::Result<StereoBuffer> readOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return platform::Error{path + ": not an Ogg Vorbis file"};
    // Set up only after a successful open; from here every return closes the file.
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&file, ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2)
        return platform::Error{path + ": only mono and stereo tracks are read"};
    StereoBuffer track;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0)
            break;
        if (n < 0)
            return platform::Error{path + ": damaged Vorbis data"};
        // With one channel this index is 0, so the right side repeats the left.
        const float* right = pcm[info->channels - 1];
        track.left.insert(track.left.end(), pcm[0], pcm[0] + n);
        track.right.insert(track.right.end(), right, right + n);
    }
    return track;
}

} // namespace compose
