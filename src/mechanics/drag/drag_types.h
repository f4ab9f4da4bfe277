// Registers the drag family (DragInput, DrageMove, SmoothDragInput, Multiple_DragInput, InputThroCol)
// with the template fields and operations level templates use.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_drag_types(engine::registry& types);

}  // namespace mindbend
