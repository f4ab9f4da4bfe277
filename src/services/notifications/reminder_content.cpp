/*
 * Fills one notification from a reminder entry, using its title, body and icon twice each for the
 * normal and big-picture views.
 */
#include "src/services/notifications/reminder_content.h"

namespace mindbend {

engine::notification_content reminder_content(const reminder_entry& e, const engine::local_time& fire,
                                              std::optional<double> repeat_days,
                                              std::optional<engine::color> accent) {
    engine::notification_content c;
    c.title = e.title;
    c.text = e.body;
    c.large_icon = e.icon;
    c.auto_cancel = true;
    c.accent = accent;
    c.big_picture = e.picture;
    c.big_picture_large_icon = e.icon;
    c.content_title = e.title;
    c.summary_text = e.body;
    c.show_when_collapsed = false;
    c.fire_time = fire;
    // Days to seconds: 0.5 gives 43200. Without a repeat, the field keeps its default.
    if (repeat_days) c.repeat_seconds = *repeat_days * 86400.0;
    return c;
}

}  // namespace mindbend
