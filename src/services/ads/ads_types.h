// Registers the advertising component types (Ads_Manager, AdNetwork_Controller), so scenes can name them,
// set their fields and bind their operations.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_ads_types(engine::registry& types);

}  // namespace mindbend
