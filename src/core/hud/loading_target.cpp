#include "src/core/hud/loading_target.h"

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"

namespace mindbend {

bool set_loading_target(engine::object& loading_canvas, int scene) {
    engine::runtime& rt = loading_canvas.rt();
    const engine::field_context ctx{&rt, &rt.types(), nullptr};
    for (auto* c : loading_canvas.get_components_in_children<engine::component>(true)) {
        const engine::type_info* type = c->type();
        const engine::field_info* field = type ? type->field("sceneIndex") : nullptr;
        if (!field) continue;
        field->assign(*c, engine::json(scene), ctx);
        return true;
    }
    return false;
}

}  // namespace mindbend
