// Shared by the fuzz targets: a scratch folder per process (named by the process id, emptied for each
// input) and a check that stops the run with a message when an invariant breaks.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// An empty folder of this process's own, for targets that read files.
inline std::filesystem::path scratch_folder(std::string_view target) {
    namespace fs = std::filesystem;
    fs::path p = fs::temp_directory_path() /
                 ("mindbend-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p);
    return p;
}

inline void write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// An invariant broke: abort, so that libFuzzer keeps the input as a finding.
[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
