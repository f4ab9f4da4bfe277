/*
 * Works out the length, sample rate and channel count of a sound file from its bytes, with no
 * audio device. probe_audio looks at the leading signature and hands the bytes to the WAV or the
 * Ogg reader. The WAV reader lets SDL load the file, while the Ogg reader walks the page structure
 * itself without decoding any sound. Both return nothing for input they reject and write a reason
 * if error is not null.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Works from the last byte down, so the first ends up lowest: 80 BB 00 00 gives 0xBB80, or 48000.
// Callers must have checked that the bytes exist, and at most 8 fit.
std::uint64_t read_le(std::string_view b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::optional<audio_clip::format> probe_wav(std::string_view bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close rw, on failure as well.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        if (error) *error = std::string("damaged WAV file: ") + SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz are 44100
    // frames, or 1 second. The integer division below drops an incomplete last frame.
    const int frame_bytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (wav.freq <= 0 || frame_bytes <= 0) {
        if (error) *error = "damaged WAV file: no sample format";
        return std::nullopt;
    }
    return audio_clip::format{static_cast<double>(length / static_cast<Uint32>(frame_bytes)) / wav.freq,
                              wav.freq, wav.channels};
}

// Walks the Ogg pages: the first packet names the codec (Vorbis or Opus) and its rate, the last page's
// granule position counts the samples.
std::optional<audio_clip::format> probe_ogg(std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "damaged Ogg file: " + why;
        return std::nullopt;
    };
    std::size_t at = 0;
    std::uint32_t serial = 0;
    std::int64_t last_granule = -1;
    int rate = 0, channels = 0, pre_skip = 0, granule_rate = 0;
    bool first = true;
    while (at < bytes.size()) {
        // A page header has 27 fixed bytes, the last being the number of table entries that
        // follow; the body length is the sum of those entries.
        if (bytes.size() - at < 27 || bytes.substr(at, 4) != "OggS")
            return fail("page " + std::to_string(at) + " broken");
        const int segments = static_cast<unsigned char>(bytes[at + 26]);
        if (bytes.size() - at < 27 + static_cast<std::size_t>(segments)) return fail("page table cut off");
        std::size_t body = 0;
        for (int s = 0; s < segments; ++s)
            body += static_cast<unsigned char>(bytes[at + 27 + static_cast<std::size_t>(s)]);
        const std::size_t start = at + 27 + static_cast<std::size_t>(segments);
        if (bytes.size() - start < body) return fail("page body cut off");
        const std::uint32_t page_serial = static_cast<std::uint32_t>(read_le(bytes, at + 14, 4));
        const auto granule = static_cast<std::int64_t>(read_le(bytes, at + 6, 8));
        if (first) {
            serial = page_serial;
            std::string_view head = bytes.substr(start, body);
            if (head.size() >= 16 && head.substr(0, 7) == std::string_view("\x01vorbis", 7)) {
                channels = static_cast<unsigned char>(head[11]);
                rate = static_cast<int>(read_le(head, 12, 4));
                granule_rate = rate;
            } else if (head.size() >= 19 && head.substr(0, 8) == "OpusHead") {
                channels = static_cast<unsigned char>(head[9]);
                // Opus positions count at 48000 per second whatever the input rate was, and
                // include pre_skip samples that are not meant to be heard.
                pre_skip = static_cast<int>(read_le(head, 10, 2));
                rate = 48000;
                granule_rate = 48000;
            } else {
                if (error) *error = "Ogg file holds neither Vorbis nor Opus audio";
                return std::nullopt;
            }
            if (rate <= 0 || channels <= 0) return fail("no sample format");
            first = false;
        } else if (page_serial == serial && granule != -1) {
            // Pages of other streams are passed over, as are those marked -1, on which no packet
            // ends.
            last_granule = granule;
        }
        at = start + body;
    }
    if (first) return fail("empty");
    if (last_granule < 0) return fail("no audio pages");
    // With pre_skip 312, a last position of 48312 leaves 48000 samples, 1 second; a position below
    // pre_skip gives length 0, not a negative one.
    double samples = static_cast<double>(std::max<std::int64_t>(0, last_granule - pre_skip));
    return audio_clip::format{samples / granule_rate, rate, channels};
}

}  // namespace

std::optional<audio_clip::format> probe_audio(std::string_view bytes, std::string* error) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
        return probe_wav(bytes, error);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return probe_ogg(bytes, error);
    if (error) *error = "not a WAV or Ogg file";
    return std::nullopt;
}

}  // namespace engine
