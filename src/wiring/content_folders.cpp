/*
 * Locates the content folders from the running binary's path, falling back to compiled-in ones.
 */
#include "src/wiring/content_folders.h"

#include <system_error>

namespace mindbend {

content_folders find_content_folders() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // /opt/g/bin/mindbend gives /opt/g/share/mindbend.
        const std::filesystem::path share = exe.parent_path().parent_path() / "share" / "mindbend";
        // Only assets is checked; generated is assumed beside it.
        if (std::filesystem::is_directory(share / "assets", ec))
            return {share / "assets", share / "generated"};
    }
    return {MINDBEND_ASSET_DIR, MINDBEND_GENERATED_DIR};
}

}  // namespace mindbend
