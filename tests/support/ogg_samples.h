// Decodes an Ogg Vorbis file to float samples through libvorbisfile, for tests that listen to the sound
// set (link PkgConfig::VORBISFILE).
#pragma once

#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct samples {
    int channels = 0;
    int rate = 0;
    std::vector<float> data;  // interleaved, -1..1

    long frames() const { return channels ? static_cast<long>(data.size()) / channels : 0; }
    float at(long frame, int ch) const { return data[static_cast<std::size_t>(frame * channels + ch)]; }
};

// The whole file; empty samples with the reason in *error when it does not decode.
inline samples read_ogg(const std::filesystem::path& file, std::string* error) {
    samples s;
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        if (error) *error = file.string() + ": not an Ogg Vorbis file";
        return s;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    s.channels = info->channels;
    s.rate = static_cast<int>(info->rate);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            if (error) *error = file.string() + ": damaged at sample " + std::to_string(s.frames());
            s.data.clear();
            break;
        }
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < s.channels; ++c) s.data.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return s;
}

}  // namespace test_support
