/*
 * Builds one tween from the template's settings when it is first needed and steers it through the
 * handle `tween_`. `Play` and `Restart` reuse the existing tween where they can and otherwise call
 * `make`, which reads the settings afresh. A finished tween is kept, so that it can still be
 * rewound.
 */
#include "src/levels/common/TweenAnimation.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/draw.h"
#include "engine/tween/tween_manager.h"

void TweenAnimation::start() {
    if (playOnStart) Play();
}

void TweenAnimation::Play() {
    // A paused or running tween goes on, while a finished one is replaced by a new tween from the
    // object's present state. A `MoveBy` of 1 along x, played again after it ends, therefore
    // leaves the object 2 away from its start.
    if (engine::tween* t = tween_.get(); t && t->is_active() && !t->is_complete()) {
        t->play();
        return;
    }
    tween_ = make();
}

void TweenAnimation::Restart() {
    // Unlike `Play`, this also takes a finished tween, which rewinds to its first start value.
    if (engine::tween* t = tween_.get(); t && t->is_active()) {
        t->restart();
        return;
    }
    tween_ = make();
}

void TweenAnimation::Pause() {
    if (engine::tween* t = tween_.get(); t && t->is_active()) t->pause();
}

void TweenAnimation::Kill() {
    if (engine::tween* t = tween_.get()) t->kill();
    // With the handle empty, the next `Play` or `Restart` builds a new tween.
    tween_.reset();
}

bool TweenAnimation::is_playing() const {
    const engine::tween* t = tween_.get();
    return t && t->is_playing();
}

// Returns null after logging when there is no tween manager or nothing to fade; `tween_` then
// stays empty and a later `Play` tries again.
engine::tween* TweenAnimation::make() {
    engine::tween_manager* tweens = engine::tween_manager::of(rt());
    if (!tweens) {
        rt().log().error("TweenAnimation on " + game_object().path() + ": no tween manager");
        return nullptr;
    }
    engine::transform& t = transform();
    engine::tween* made = nullptr;
    switch (kind) {
        case TweenKind::Move:
            made = &tweens->move(t, to, duration);
            break;
        case TweenKind::LocalMove:
            made = &tweens->local_move(t, to, duration);
            break;
        case TweenKind::MoveBy:
            made = &tweens->move_by(t, to, duration);
            break;
        case TweenKind::Scale:
            made = &tweens->scale(t, to, duration);
            break;
        case TweenKind::Rotate:
            made = &tweens->rotate(t, angle, duration);
            break;
        case TweenKind::Fade: {
            engine::component* picture = nullptr;
            // The first component that has an alpha is the one faded; later ones are left as they
            // are.
            for (auto& c : game_object().components())
                if (!picture && dynamic_cast<engine::has_alpha*>(c.get())) picture = c.get();
            if (!picture) {
                rt().log().error("TweenAnimation on " + game_object().path() + ": nothing to fade");
                return nullptr;
            }
            // The callbacks look the picture up through a handle each time, so if it is destroyed
            // during the fade they read 0 and write nothing.
            auto alpha_of = [h = engine::handle<engine::component>(picture)] {
                return dynamic_cast<engine::has_alpha*>(h.get());
            };
            made = &tweens->to(
                picture, [alpha_of] { return alpha_of() ? alpha_of()->alpha() : 0.0f; },
                [alpha_of](float a) {
                    if (auto* p = alpha_of()) p->set_alpha(a);
                },
                alpha, duration);
            break;
        }
    }
    made->ease(ease).delay(delay).loops(loops, yoyo ? engine::loop_type::yoyo : engine::loop_type::restart);
    // Without `auto_kill(false)` a finished tween would be discarded, and `Restart` would build a
    // new one from the end position.
    made->auto_kill(false).on_complete(this, [this] { onComplete.invoke(); });
    return made;
}
