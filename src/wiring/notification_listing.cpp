/*
 * Picks the data folder, the given data_dir or the engine's default when that is empty, and passes
 * the listing or its error straight through.
 */
#include "src/wiring/notification_listing.h"

#include "engine/core/files.h"
#include "engine/platform/notification_center.h"

namespace mindbend {

std::optional<std::string> stored_notifications(const options& opts, std::string* error) {
    const std::filesystem::path folder =
        opts.data_dir.empty() ? engine::default_data_folder() : std::filesystem::path(opts.data_dir);
    return engine::notification_center::listing_of(folder, error);
}

}  // namespace mindbend
