// The Ogg Vorbis writer: libvorbisenc in variable-bitrate mode, pages collected in memory and written
// through a temporary file.
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

#include "tools/synth/wave.h"

namespace synth {

namespace {

// The encoder's state, released in any case.
struct vorbis_encoder {
    // The members depend on one another: dsp keeps a pointer to info, and block one to dsp. They
    // therefore have to stay at fixed addresses while encoding runs.
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // These flags record how far setup got, so that the destructor clears only what was
    // initialised when encode returns early.
    bool analysing = false;
    bool streaming = false;

    vorbis_encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // Tears down in reverse order of dependence: block before dsp, and info last because dsp
    // refers to it.
    ~vorbis_encoder() {
        if (streaming) ogg_stream_clear(&stream);
        if (analysing) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would share libvorbis's internal allocations, and both destructors would free them.
    vorbis_encoder(const vorbis_encoder&) = delete;
    vorbis_encoder& operator=(const vorbis_encoder&) = delete;
};

// A page is two separate spans in memory owned by libogg, which later stream calls may reuse, so
// the bytes are copied out at once, header first.
void append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// Encodes the whole track; empty on an encoder failure.
std::string encode(const track& t, int serial, float quality) {
    vorbis_encoder e;
    // Fails for a combination of channels, rate and quality the encoder has no mode for; the
    // destructor then clears info and comment only.
    if (vorbis_encode_init_vbr(&e.info, t.channels(), sample_rate, quality) != 0) return {};
    vorbis_comment_add_tag(&e.comment, "ENCODER", "mindbend synth_sounds");
    if (vorbis_analysis_init(&e.dsp, &e.info) != 0) return {};
    vorbis_block_init(&e.dsp, &e.block);
    e.analysing = true;
    ogg_stream_init(&e.stream, serial);
    e.streaming = true;

    std::string out;
    ogg_page page;
    ogg_packet id, comments, codebooks;
    // Vorbis requires these three header packets first and in this order: identification,
    // comments, codebooks.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    // The audio starts on a page of its own, as decoders expect.
    while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);

    // Feeds the samples in slices, then the end of the stream; drains what the encoder has after each.
    constexpr long slice = 4096;
    long fed = 0;
    bool eos = false;
    while (!eos) {
        // Zero once all frames are fed, which selects the end-of-stream branch. A track of 5292
        // frames gives 4096, 1196, then 0; an empty track goes straight to 0.
        const long n = std::min(slice, t.frames() - fed);
        if (n > 0) {
            // The encoder lends one array per channel, so the interleaved samples are split here.
            // The pointer is requested anew for each slice, and the write is then confirmed with
            // the count actually filled.
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < t.channels(); ++c)
                    buffer[c][i] = std::clamp(t.sample(fed + i, c), -1.0f, 1.0f);
            vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
            fed += n;
        } else {
            // A count of zero marks the end of the input and lets the encoder finish its last
            // blocks.
            vorbis_analysis_wrote(&e.dsp, 0);
        }
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            // No packet is taken here: with a null argument the result goes through the bitrate
            // manager, which hands packets out in the loop below.
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                ogg_stream_packetin(&e.stream, &packet);
                // Yields pages only as they fill up or the stream ends, so packets can stay queued
                // across slices.
                while (ogg_stream_pageout(&e.stream, &page) != 0) {
                    append(out, page);
                    if (ogg_page_eos(&page) != 0) eos = true;
                }
            }
        }
        if (n <= 0 && !eos) {
            // Whatever the encoder still holds after the end of the stream.
            while (ogg_stream_flush(&e.stream, &page) != 0) {
                append(out, page);
                if (ogg_page_eos(&page) != 0) eos = true;
            }
            // All input has been given and flushed by now, so without an end page another round
            // could not produce one; giving up keeps the loop finite.
            if (!eos) return {};
        }
    }
    return out;
}

}  // namespace

// Encodes completely in memory before touching the disk, so an encoder failure leaves an existing
// file as it was. The error pointer may be null.
bool write_ogg(const track& t, const std::filesystem::path& file, int serial, std::string* error,
               float quality) {
    const std::string bytes = encode(t, serial, quality);
    if (bytes.empty()) {
        if (error) *error = "the Vorbis encoder refused " + file.string();
        return false;
    }
    // The suffix is added to the full name (click.ogg.tmp), which keeps the temporary in the
    // target's folder and the rename within one file system.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = "cannot write " + tmp.string();
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out so that a full disk, for instance, shows up in the check
        // below.
        out.flush();
        if (!out) {
            if (error) *error = "write failed: " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    // Replaces an existing file of that name; the error_code form reports failure without
    // throwing.
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        if (error) *error = "cannot rename " + tmp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace synth
