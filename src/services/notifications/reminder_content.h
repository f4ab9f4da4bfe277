// What every reminder carries: title and body from the text tables, the entry's large icon, cancelled
// when tapped, the big-picture style (the entry's icon and picture, the title as content title and the
// body as summary), the fire time and an optional repeat and accent colour.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/notification_center.h"

namespace mindbend {

inline constexpr engine::color reminder_yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr const char* post_notifications_permission = "android.permission.POST_NOTIFICATIONS";

struct reminder_entry {
    std::string title, body, icon, picture;
};

engine::notification_content reminder_content(const reminder_entry& e, const engine::local_time& fire,
                                              std::optional<double> repeat_days = std::nullopt,
                                              std::optional<engine::color> accent = std::nullopt);

}  // namespace mindbend
