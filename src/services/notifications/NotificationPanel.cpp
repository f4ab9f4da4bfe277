/*
 * Runs the coin animation of the reward pop-up and closes it. Each enable starts a short wait,
 * after which coin_burst puts the coins back in their recorded places and queues a full set of
 * delayed tweens for each. The recorded positions and upright widths are shared by every burst, so
 * they have to be taken before a tween first moves a coin.
 */
#include "src/services/notifications/NotificationPanel.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"

namespace {

constexpr double burst_wait = 0.5;
constexpr float grow_scale = 0.9f, grow_seconds = 0.3f;
constexpr float dip = 300, dip_after = 0.1f, dip_seconds = 0.5f;  // canvas units, y down: below
constexpr float fly_after = 0.5f, fly_seconds = 1.0f;
constexpr float stagger = 0.1f;
constexpr float turn_degrees = 180, turn_seconds = 0.3f;
constexpr int turn_loops = 5;
constexpr float vanish_after = 1.2f, vanish_seconds = 0.3f;

}  // namespace

void NotificationPanel::start() {
    record_start_positions();
}

void NotificationPanel::record_start_positions() {
    // The guard keeps the first reading: a later one could pick up coins already flown to the
    // target or narrowed mid-turn. An empty slot still gets a placeholder, so the lists share one
    // index.
    if (recorded_) return;
    recorded_ = true;
    coinsStartPos.clear();
    upright_width_.clear();
    for (auto& coin : coinsPos) {
        coinsStartPos.push_back(coin ? coin->transform().local_position.xy() : engine::vec2{});
        upright_width_.push_back(coin ? coin->size_delta.x : 0.0f);
    }
    turn_.assign(coinsPos.size(), 0.0f);
}

void NotificationPanel::on_enable() {
    start_routine(burst_after(burst_wait));
}

engine::routine NotificationPanel::burst_after(double seconds) {
    co_await engine::wait_seconds(seconds);
    coin_burst();
}

void NotificationPanel::coin_burst() {
    record_start_positions();
    engine::tween_manager* tm = engine::tween_manager::of(rt());
    delay = 0;
    for (std::size_t i = 0; i < coinsPos.size(); ++i) {
        if (!coinsPos[i]) continue;
        engine::transform& t = coinsPos[i]->transform();
        // Scale and move tweens belong to the transform, the width tween to the coin itself, so
        // both are stopped before the reset. Otherwise leftovers of an earlier burst would fight
        // the new one.
        if (tm) {
            tm->kill_tweens_of(t);
            tm->kill_tweens_of(coinsPos[i].get());
        }
        t.local_position = {coinsStartPos[i].x, coinsStartPos[i].y, 0};
        turn_[i] = 0;
        coinsPos[i]->size_delta.x = upright_width_[i];
    }
    if (!tm) return;
    const engine::vec3 target = targetPos ? targetPos->transform().local_position : engine::vec3{};
    for (std::size_t i = 0; i < coinsPos.size(); ++i) {
        engine::rect_transform* coin = coinsPos[i].get();
        if (!coin) continue;
        engine::transform& t = coin->transform();
        const engine::vec2 start = coinsStartPos[i];
        tm->scale(t, grow_scale, grow_seconds).delay(delay).ease(engine::ease::InOutQuad);
        tm->local_move(t, {start.x, start.y + dip, 0}, dip_seconds)
            .delay(delay + dip_after)
            .ease(engine::ease::InOutQuad);
        tm->local_move(t, {target.x, target.y, 0}, fly_seconds)
            .delay(delay + fly_after)
            .ease(engine::ease::InOutQuad);
        // An empty slot is skipped before this step and leaves no gap in the sequence.
        delay += stagger;
        // The turn about the upright axis shows as the coin's width narrowing and widening again.
        tm->to(
              coin, [this, i] { return turn_[i]; },
              [this, i, coin](float degrees) {
                  turn_[i] = degrees;
                  coin->size_delta.x = upright_width_[i] * std::abs(std::cos(degrees * engine::deg_to_rad));
              },
              turn_degrees, turn_seconds)
            .loops(turn_loops, engine::loop_type::yoyo)
            .link(this);
        // The delay has already moved on by one stagger here: the first coin starts to shrink at
        // 0.1 + 1.2 = 1.3 s, during its flight of 0.5 to 1.5 s, and is gone at 1.6 s.
        tm->scale(t, 0.0f, vanish_seconds).delay(delay + vanish_after).ease(engine::ease::InOutQuad);
    }
}

void NotificationPanel::HidePanel() {
    // The callback holds its own copy of the canvas handle and checks it when called. Without a
    // panel to animate, the canvas is switched off at once.
    auto close = [c = notification_Canvas] {
        if (c) c->set_active(false);
    };
    if (notification_Panel)
        mindbend::pop_out(notification_Panel->transform(), this, close);
    else
        close();
    mindbend::send_event("PopUp_Cross");
}
