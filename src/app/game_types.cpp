#include "src/app/game_types.h"

namespace mindbend {

void register_game_types(engine::registry& /*types*/) {}

}  // namespace mindbend
