/*
 * Drops copies of a template where the player taps the owner, and wins when the catching zone has
 * raised `points` to `totalPoints`. update handles the tap and then the win, while coroutines run
 * the clock, the pause between taps and the removal of each copy. `isGameOver` keeps the clock and
 * the win from both deciding the level.
 */
#include "src/levels/tap_stages/Level_182.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_router.h"
#include "src/levels/common/level_support.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/levels/tap_stages/tap_stage_support.h"

using mindbend::level::halted;
using mindbend::level::set_text;

void Level_182::start() {
    currenTime = maxTime;
    set_text(timerText, mindbend::tap_stages::plain_seconds_text(currenTime));
    countdown_ = start_routine(countdown());
}

engine::routine Level_182::countdown() {
    while (currenTime > 0) {
        // Whether a second counts is settled at its start; a halted one is waited out without
        // lowering the clock.
        if (!halted()) currenTime -= 1;
        co_await engine::wait_seconds(1);
        set_text(timerText, mindbend::tap_stages::plain_seconds_text(currenTime));
    }
    // Raised before the verdict so that update can no longer spawn or win.
    isGameOver = true;
    AnswerWrong();
}

void Level_182::update() {
    // Behind a panel nothing is tapped or decided: a press on Resume must not drop an apple, and a catch
    // made meanwhile wins once play goes on.
    if (halted()) return;
    const engine::input_system* input = engine::input_system::of(rt());
    const engine::ui_event_router* router = engine::ui_event_router::of(rt());
    // A press that lands on the UI is not a tap on the object beneath it.
    const bool on_ui = router && router->pressed_on_ui(0);
    if (input && input->pointer_pressed() && !on_ui && canClick && !isGameOver) {
        const engine::camera* cam = engine::camera::main(rt());
        engine::physics_world* world = engine::physics_world::of(rt());
        if (cam && world) {
            const engine::vec2 p = cam->screen_to_world(input->pointer_position());
            // A ray of zero length tests the single point under the finger. The tap counts only
            // when the collider it reports belongs to this object, so one lying over it can take
            // the tap away.
            const engine::collider* hit = world->raycast(p, {0, 0}, 0).hit;
            if (hit && &hit->game_object() == &game_object()) spawn_at(p);
        }
    }
    // Checked on each frame that is not halted, with or without a press, because points arrive
    // from the zone's trigger.
    if (points == totalPoints && !isGameOver) {
        isGameOver = true;
        AnswerRight();
        stop_routine(countdown_);
        countdown_ = 0;
    }
}

void Level_182::spawn_at(engine::vec2 p) {
    std::string error;
    // The copy becomes a sibling of the owner, so it does not move along with it.
    engine::object* copy = rt().instantiate(objectToSpawn, game_object().parent(), &error);
    if (!copy) {
        rt().log().error("Level_182 on " + game_object().path() + ": " + error);
        // Leaving before cool_down keeps `canClick` true, so a failed spawn costs the player no
        // waiting time.
        return;
    }
    copy->transform().set_position({p.x, p.y, 0});
    copy->transform().set_rotation(0);
    start_routine(retire(engine::handle<engine::object>(copy)));
    start_routine(cool_down());
    mindbend::drop::play_stage_clip(*this, 0);
}

engine::routine Level_182::cool_down() {
    // Presses during the cooldown are dropped, not saved for later.
    canClick = false;
    co_await engine::wait_seconds(cooldown_seconds);
    canClick = true;
}

engine::routine Level_182::retire(engine::handle<engine::object> copy) {
    co_await engine::wait_seconds(copy_seconds);
    // The handle is looked up after the wait because the copy may already be gone by then.
    if (engine::object* o = copy.get()) rt().destroy(o);
}
