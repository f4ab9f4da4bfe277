/*
 * Makes Stage_1 known to the registry as a BaseStage, with two fields that templates can set.
 */
#include "src/levels/stage_1_types.h"

#include "src/levels/Stage_1.h"

namespace mindbend {

void register_stage_1_types(engine::registry& types) {
    types.add<Stage_1, BaseStage>("Stage_1")
        .field("onObject", &Stage_1::onObject)
        .field("offObject", &Stage_1::offObject);
}

}  // namespace mindbend
