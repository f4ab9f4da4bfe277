// TweenAnimation: one tween set up in a level template on its own object: what it animates (`kind`), the
// end value, how long, the ease, a delay and loops. `Play` starts it from where the object is then;
// `Restart` rewinds it to where it first started and plays it again; `Pause` holds it where it is, and a
// later `Play` goes on from there with the time it had left. When it ends, the template's
// `onComplete` bindings run (a level may end itself there). With `playOnStart` it plays on its first frame.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

// What the tween drives: the world position, the local position, a world offset from where it starts,
// the local scale, the local rotation (degrees) or the opacity of the object's picture.
enum class TweenKind { Move, LocalMove, MoveBy, Scale, Rotate, Fade };

template <>
struct engine::enum_names<TweenKind> {
    static constexpr std::array names{"Move", "LocalMove", "MoveBy", "Scale", "Rotate", "Fade"};
};

class TweenAnimation : public engine::component {
public:
    TweenKind kind = TweenKind::Move;
    engine::vec3 to{};  // Move, LocalMove, MoveBy, Scale
    float angle = 0;    // Rotate
    float alpha = 0;    // Fade
    float duration = 1;
    engine::ease ease = engine::ease::OutQuad;
    float delay = 0;
    int loops = 1;  // -1: endless
    bool yoyo = false;
    bool playOnStart = false;
    engine::event onComplete;

    void Play();
    void Restart();
    void Pause();
    void Kill();
    // Playing now (started, not finished or killed).
    bool is_playing() const;

    void start() override;

private:
    engine::tween* make();

    engine::handle<engine::tween> tween_;
};
