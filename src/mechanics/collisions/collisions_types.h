// Registers the collision-driven checks (OnCollision_ED, OnCollisionExit_ED, OnCollisionFail,
// CollisionLevel, CompleteWithColision, GetCurrentObjectRefrence) and AssignCamera. The stages among
// them build on BaseStage, which must be registered first.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_collisions_types(engine::registry& types);

}  // namespace mindbend
