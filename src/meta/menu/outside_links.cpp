/*
 * Hands links and the share message to the platform layer and, when there is none, logs a warning
 * for a link or an error for sharing.
 */
#include "src/meta/menu/outside_links.h"

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "src/meta/menu/menu_links.h"

namespace mindbend {

void open_outside_link(engine::runtime& rt, const std::string& link) {
    if (link.empty()) {
        rt.log().warn("no link to open");
        return;
    }
    if (auto* p = engine::platform::of(rt))
        p->open_url(link);
    else
        rt.log().warn("no platform to open " + link);
}

void share_game(engine::runtime& rt) {
    auto* p = engine::platform::of(rt);
    if (!p) {
        rt.log().error("Exception : no platform to share through");
        return;
    }
    // share_text ends in two line breaks, so the appended link stands on its own line.
    p->share(links::share_subject, std::string(links::share_text) + links::other_game_store);
    p->toast(links::share_toast);
}

}  // namespace mindbend
