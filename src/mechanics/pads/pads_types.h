// Registers the answer pads (NumPad, LR_NumPad, AlphabetsPad, CompareString, CompareLists_Stages) and
// their relays (GetReferenceText, GetReffrence) with the fields and operations templates bind to.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_pads_types(engine::registry& types);

}  // namespace mindbend
