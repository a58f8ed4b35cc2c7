/*
 * Encodes a stereo buffer to an Ogg Vorbis file. Samples go through the Vorbis analyser in chunks;
 * `drain` takes the finished packets out and hands them to the Ogg stream, and `writePages` puts
 * the resulting pages on disk. The headers must be written before any audio, and an empty final
 * write closes the stream.
 */
#include "OggWriter.h"

#include "BeatGrid.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace compose {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The libvorbis encoder state of one file, torn down in the order the library wants.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // True once every library structure is set up; the destructor relies on it to leave untouched
    // those that were not.
    bool ready = false;

    ~Encoder() {
        if (ready) {
            // Reverse order of set-up, since the block and the analyser state depend on what was
            // initialised before them. `info` is cleared in either case because it is initialised
            // first.
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
            vorbis_comment_clear(&comment);
        }
        vorbis_info_clear(&info);
    }
};

// Without `flush` only pages that have filled up are written; with it the partly filled remainder
// goes out too. Returns false on the first short write.
bool writePages(ogg_stream_state& stream, std::FILE* file, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) !=
                static_cast<std::size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) !=
                static_cast<std::size_t>(page.body_len))
            return false;
    }
    return true;
}

// Empties the encoder of all blocks it can form so far. A block may yield no packet at once,
// because packets pass through the bitrate manager, so the inner loop takes whatever is ready.
bool drain(Encoder& e, std::FILE* file) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            if (!writePages(e.stream, file, false))
                return false;
        }
    }
    return true;
}

} // namespace

platform::Status writeOgg(const StereoBuffer& track, const std::string& path, float quality) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return platform::Error{path + ": cannot be written"};
    Encoder e;
    vorbis_info_init(&e.info);
    if (vorbis_encode_init_vbr(&e.info, 2, SAMPLE_RATE, quality) != 0)
        return platform::Error{path + ": the Vorbis encoder refused the settings"};
    vorbis_comment_init(&e.comment);
    vorbis_comment_add_tag(&e.comment, "ENCODER", "singoff_compose");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, 0x5106); // any serial will do for a single-stream file
    e.ready = true;

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    // Flushing here makes the audio start on a fresh page, as the Vorbis format requires.
    bool ok = writePages(e.stream, file.get(), true);

    constexpr std::size_t CHUNK = 4096;
    for (std::size_t at = 0; ok && at < track.frames(); at += CHUNK) {
        std::size_t count = std::min(CHUNK, track.frames() - at);
        // The library owns this memory; `vorbis_analysis_wrote` then tells it how many frames were
        // really filled in.
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
        std::copy_n(track.left.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[0]);
        std::copy_n(track.right.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[1]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
        ok = drain(e, file.get());
    }
    // Zero frames marks the end of the stream, so the last drain yields the remaining blocks and
    // the final packet.
    vorbis_analysis_wrote(&e.dsp, 0);
    ok = ok && drain(e, file.get()) && writePages(e.stream, file.get(), true);
    if (!ok)
        return platform::Error{path + ": writing failed"};
    return platform::Status::success();
}

} // namespace compose
