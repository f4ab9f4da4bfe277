// Eases: the named curves that shape a tween's progress. ease_at maps the linear progress 0..1 of a
// tween to its eased progress; every curve starts at exactly 0 and ends at exactly 1 (Back and Elastic
// overshoot in between). Tweens that name no ease use default_ease.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/field_codec.h"

namespace engine {

enum class ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of value tweens that name none.
inline constexpr ease default_ease = ease::OutQuad;

template <>
struct enum_names<ease> {
    static constexpr std::array names{
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce"};
};

// Eased progress for linear progress t (clamped to 0..1).
float ease_at(ease e, float t);

std::string_view ease_name(ease e);
std::optional<ease> ease_from_name(std::string_view name);

}  // namespace engine
