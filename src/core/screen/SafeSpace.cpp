#include "src/core/screen/SafeSpace.h"

#include "engine/core/runtime.h"

void SafeSpace::start() {
    _rectTransform = game_object().get_component<engine::rect_transform>();
    ApplySafeArea();
}

void SafeSpace::ApplySafeArea() {
    engine::rect_transform* rect = _rectTransform.get();
    if (!rect) {
        rt().log().error("SafeSpace on \"" + game_object().path() + "\": the object has no rect_transform");
        return;
    }
    // Screen and anchors share one convention (y down from the top-left), so the safe rectangle's
    // corners divide straight into anchor fractions.
    const engine::screen_info& s = rt().screen();
    if (s.width <= 0 || s.height <= 0) return;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    rect->anchor_min = {s.safe_x / w, s.safe_y / h};
    rect->anchor_max = {(s.safe_x + s.safe_width) / w, (s.safe_y + s.safe_height) / h};
}
