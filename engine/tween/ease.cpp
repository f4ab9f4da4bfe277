/*
 * Evaluates eases with Tweeny's curve functions and converts eases to and from their names.
 * ease_at() settles both ends itself and leaves the interior to curve(), which picks the Tweeny
 * class for the ease. The name functions use an ease's numeric value as its index in
 * enum_names<ease>::names, so the enum and that table must keep the same order.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

namespace engine {

// This compares counts only: two swapped names would still compile. It relies on InOutBounce being
// the last enumerator, so an ease added after it must take its place here.
static_assert(enum_names<ease>::names.size() == static_cast<std::size_t>(ease::InOutBounce) + 1,
              "every ease has a name");

namespace {

// Tweeny curves interpolate between two given values; running them from 0 to 1 makes the result
// the eased progress itself.
template <class Curve>
float run(float t) {
    return Curve::run(t, 0.0f, 1.0f);
}

// Expects t strictly between 0 and 1, which ease_at() ensures. There is no default case, so a
// compiler that checks enum switches can point out an ease left without a curve.
float curve(ease e, float t) {
    using c = tweeny::easing;
    switch (e) {
        case ease::Linear:
            return t;
        case ease::InSine:
            return run<c::sinusoidalInEasing>(t);
        case ease::OutSine:
            return run<c::sinusoidalOutEasing>(t);
        case ease::InOutSine:
            return run<c::sinusoidalInOutEasing>(t);
        case ease::InQuad:
            return run<c::quadraticInEasing>(t);
        case ease::OutQuad:
            return run<c::quadraticOutEasing>(t);
        case ease::InOutQuad:
            return run<c::quadraticInOutEasing>(t);
        case ease::InCubic:
            return run<c::cubicInEasing>(t);
        case ease::OutCubic:
            return run<c::cubicOutEasing>(t);
        case ease::InOutCubic:
            return run<c::cubicInOutEasing>(t);
        case ease::InQuart:
            return run<c::quarticInEasing>(t);
        case ease::OutQuart:
            return run<c::quarticOutEasing>(t);
        case ease::InOutQuart:
            return run<c::quarticInOutEasing>(t);
        case ease::InQuint:
            return run<c::quinticInEasing>(t);
        case ease::OutQuint:
            return run<c::quinticOutEasing>(t);
        case ease::InOutQuint:
            return run<c::quinticInOutEasing>(t);
        case ease::InExpo:
            return run<c::exponentialInEasing>(t);
        case ease::OutExpo:
            return run<c::exponentialOutEasing>(t);
        case ease::InOutExpo:
            return run<c::exponentialInOutEasing>(t);
        case ease::InCirc:
            return run<c::circularInEasing>(t);
        case ease::OutCirc:
            return run<c::circularOutEasing>(t);
        case ease::InOutCirc:
            return run<c::circularInOutEasing>(t);
        case ease::InElastic:
            return run<c::elasticInEasing>(t);
        case ease::OutElastic:
            return run<c::elasticOutEasing>(t);
        case ease::InOutElastic:
            return run<c::elasticInOutEasing>(t);
        case ease::InBack:
            return run<c::backInEasing>(t);
        case ease::OutBack:
            return run<c::backOutEasing>(t);
        case ease::InOutBack:
            return run<c::backInOutEasing>(t);
        case ease::InBounce:
            return run<c::bounceInEasing>(t);
        case ease::OutBounce:
            return run<c::bounceOutEasing>(t);
        case ease::InOutBounce:
            return run<c::bounceInOutEasing>(t);
    }
    // Reached just for a value outside the enum, which then behaves as Linear.
    return t;
}

}  // namespace

// Input outside 0..1 is held at the nearer end. The first test is written as a negation so that
// NaN, for which every comparison is false, also gives 0 instead of reaching a curve.
float ease_at(ease e, float t) {
    // The exponential curves stop 2^-10 short of their ends; pin both ends so a tween lands exactly.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return curve(e, t);
}

// A negative value turns into a huge index in the cast, so the one bound check covers both sides;
// anything out of range is called Linear.
std::string_view ease_name(ease e) {
    auto i = static_cast<std::size_t>(e);
    return i < enum_names<ease>::names.size() ? enum_names<ease>::names[i] : std::string_view("Linear");
}

// The match is exact, including case. An unknown name gives nullopt instead of a fallback, leaving
// that choice to the caller.
std::optional<ease> ease_from_name(std::string_view name) {
    for (std::size_t i = 0; i < enum_names<ease>::names.size(); ++i)
        if (enum_names<ease>::names[i] == name) return static_cast<ease>(i);
    return std::nullopt;
}

}  // namespace engine
