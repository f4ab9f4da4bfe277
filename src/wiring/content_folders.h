// Where the game's content is. An installed or moved game carries it beside its binary
// (<prefix>/bin/mindbend with <prefix>/share/mindbend/assets and .../generated, the synthesised sounds);
// a binary in the build tree uses the source tree's assets and the build's generated folder.
#pragma once

#include <filesystem>

namespace mindbend {

struct content_folders {
    std::filesystem::path assets;
    std::filesystem::path sounds;  // the audio system's second asset root (Audio/...)
};

content_folders find_content_folders();

}  // namespace mindbend
