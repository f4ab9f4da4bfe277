/*
 * Fills one registry with the component types of the game's features by passing it to one register
 * function after another. run_game calls this once the runtime exists and before it loads scene 0,
 * because a scene can name only types that the registry knows. A new feature needs both its
 * include and its call here.
 */
#include "src/app/game_types.h"

#include "src/core/hints/hints_types.h"
#include "src/core/hud/hud_types.h"
#include "src/core/level_selection/level_selection_types.h"
#include "src/core/save/save_types.h"
#include "src/core/screen/screen_types.h"
#include "src/core/session/session_types.h"
#include "src/core/sound/sound_types.h"
#include "src/core/stage/stage_types.h"
#include "src/levels/chance_games/chance_games_types.h"
#include "src/levels/common/common_types.h"
#include "src/levels/device_motion/device_motion_types.h"
#include "src/levels/drop_counter/drop_counter_types.h"
#include "src/levels/lategame/lategame_types.h"
#include "src/levels/movers/movers_types.h"
#include "src/levels/placements/placements_types.h"
#include "src/levels/reveals/reveals_types.h"
#include "src/levels/stage_1_types.h"
#include "src/levels/tap_counts/tap_counts_types.h"
#include "src/levels/tap_stages/tap_stages_types.h"
#include "src/levels/timed_runs/timed_runs_types.h"
#include "src/levels/zones/zones_types.h"
#include "src/mechanics/collisions/collisions_types.h"
#include "src/mechanics/drag/drag_types.h"
#include "src/mechanics/drawing/drawing_types.h"
#include "src/mechanics/gestures/gestures_types.h"
#include "src/mechanics/pads/pads_types.h"
#include "src/mechanics/transforms/transforms_types.h"
#include "src/meta/daily_reward/daily_reward_types.h"
#include "src/meta/gift/gift_types.h"
#include "src/meta/menu/menu_types.h"
#include "src/meta/settings/settings_types.h"
#include "src/meta/shop/shop_types.h"
#include "src/meta/spin_wheel/spin_wheel_types.h"
#include "src/services/ads/ads_types.h"
#include "src/services/analytics/analytics_types.h"
#include "src/services/notifications/notifications_types.h"
#include "src/services/splash/splash_types.h"

namespace mindbend {

// The functions return nothing, so a failure can reach the caller only as an exception; run_game
// catches those derived from std::exception and ends with exit code 1 before a scene is loaded.
// register_bench_types is not in this list.
void register_game_types(engine::registry& types) {
    register_analytics_types(types);
    register_save_types(types);
    register_session_types(types);
    register_ads_types(types);
    register_sound_types(types);
    register_screen_types(types);
    // This call and the next differ only by the "_1" in their names but are separate functions;
    // dropping one as a duplicate would leave its types out.
    register_stage_types(types);
    register_stage_1_types(types);
    register_level_common_types(types);
    register_drop_counter_types(types);
    register_tap_stages_types(types);
    register_tap_counts_types(types);
    register_timed_runs_types(types);
    register_device_motion_types(types);
    register_lategame_types(types);
    register_chance_games_types(types);
    register_placements_types(types);
    register_reveals_types(types);
    register_zones_types(types);
    register_movers_types(types);
    register_drag_types(types);
    register_collisions_types(types);
    register_drawing_types(types);
    register_pads_types(types);
    register_gestures_types(types);
    register_transforms_types(types);
    register_hud_types(types);
    // Brings in Hints_Manager with the fields and ops that the hint canvas template refers to by
    // name.
    register_hints_types(types);
    register_level_selection_types(types);
    register_menu_types(types);
    register_settings_types(types);
    register_daily_reward_types(types);
    register_spin_wheel_types(types);
    register_gift_types(types);
    register_shop_types(types);
    register_splash_types(types);
    register_notifications_types(types);
}

}  // namespace mindbend
