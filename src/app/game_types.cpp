#include "src/app/game_types.h"

#include "src/core/hints/hints_types.h"
#include "src/core/hud/hud_types.h"
#include "src/core/save/save_types.h"
#include "src/core/screen/screen_types.h"
#include "src/core/session/session_types.h"
#include "src/core/sound/sound_types.h"
#include "src/core/stage/stage_types.h"
#include "src/levels/stage_1_types.h"
#include "src/services/ads/ads_types.h"
#include "src/services/analytics/analytics_types.h"

namespace mindbend {

void register_game_types(engine::registry& types) {
    register_analytics_types(types);
    register_save_types(types);
    register_session_types(types);
    register_ads_types(types);
    register_sound_types(types);
    register_screen_types(types);
    register_stage_types(types);
    register_stage_1_types(types);
    register_hud_types(types);
    register_hints_types(types);
}

}  // namespace mindbend
