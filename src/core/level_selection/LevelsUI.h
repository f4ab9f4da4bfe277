// LevelsUI: one button slot of the level selection page — the level it shows, its button and background,
// the padlock, three star images, the number label and the to-play slot's attention animation. Templates
// write a slot as {"levelBtn": path, "levelStatusIcon": path, "lockSprite": path, "stars": [3 paths],
// "levelNoTxt": path, "btnAnimation": path}, paths from the template's root.
#pragma once

#include <array>

#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

struct LevelsUI {
    int levelNo = 0;
    engine::handle<engine::button> levelBtn;
    engine::handle<engine::ui_image> levelStatusIcon;
    engine::handle<engine::object> lockSprite;
    std::array<engine::handle<engine::ui_image>, 3> stars;
    engine::handle<engine::ui_text> levelNoTxt;
    engine::handle<engine::animator> btnAnimation;
};

template <>
struct engine::field_codec<LevelsUI> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, LevelsUI& v, const field_context& ctx);
};
