// Registers the transform-task family (TransformChange, the concrete SubStep) with the template fields
// and operations level templates use.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_transforms_types(engine::registry& types);

}  // namespace mindbend
