/*
 * Draws a path through tapped dots: each tap appends a point, redraws the line and rebuilds one
 * edge collider per segment. A tap also spends one of tapsAvailable, and the last one schedules
 * CheckAnswer(), which wins only if each dot in allDots reports isCollide. The line has to be
 * updated before the colliders, because they are built from the line's own points.
 */
#include "src/levels/tap_counts/LineDrawByTap.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "src/core/hud/game_calls.h"
#include "src/core/session/GameManager.h"
#include "src/core/sound/SoundManager.h"

namespace {

// Compared with a squared distance, which saves the root: 1e-10 stands for points closer than
// 0.00001 units.
constexpr float same_spot_squared = 1e-10f;

float squared_distance(engine::vec3 a, engine::vec3 b) {
    const engine::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void LineDrawByTap::start() {
    show_taps_left();
}

void LineDrawByTap::show_taps_left() {
    if (tapsCounterText) tapsCounterText->set_text("Taps Available : " + std::to_string(tapsAvailable));
}

void LineDrawByTap::DrawLine(engine::transform* p) {
    if (tapsAvailable <= 0 || !p) return;
    engine::object& dot = p->owner();
    engine::object* marker = dot.children().empty() ? nullptr : dot.children().front().get();
    if (marker) marker->set_active(true);
    // Runs before this tap is stored, so points.back() is the previous tap. The marker grows only
    // when that same spot is tapped again and at least two points already exist.
    if (points.size() >= 2) {
        const engine::object* last = points.back().get();
        if (marker && last &&
            squared_distance(last->transform().position(), p->position()) < same_spot_squared) {
            engine::vec3& s = marker->transform().local_scale;
            s = {s.x * repeat_marker_scale, s.y * repeat_marker_scale, 0};
        }
    }
    tapsAvailable -= 1;
    show_taps_left();

    points.emplace_back(&dot);
    if (engine::line_renderer* line = lr.get()) {
        line->set_position_count(static_cast<int>(points.size()));
        // Rewrites all positions, not just the new one, so the line follows dots that moved since
        // their tap.
        for (std::size_t i = 0; i < points.size(); ++i)
            if (const engine::object* o = points[i].get())
                line->set_position(static_cast<int>(i), o->transform().position());
    }
    rebuild_colliders();

    // The verdict waits check_seconds after the last segment's collider is built instead of coming
    // in the same call.
    if (tapsAvailable == 0) invoke("CheckAnswer", check_seconds);
    const GameManager* gm = mindbend::game_manager();
    const SoundManager* sound = SoundManager::Instance.get();
    if (gm && sound && !gm->commonClips.empty() && sound->sfx_Source)
        sound->sfx_Source->play_one_shot(gm->commonClips.front());
}

void LineDrawByTap::rebuild_colliders() {
    // Old edges go first, or they would pile up: the third point would leave 1 + 2 edges where 2
    // are wanted.
    for (engine::edge_collider* old : game_object().get_components<engine::edge_collider>())
        rt().destroy(old);
    const engine::line_renderer* line = lr.get();
    if (!line) return;
    // Starts at 1 to pair each point with the one before it: n points give n - 1 edges, and a
    // single point gives none.
    for (std::size_t i = 1; i < line->points.size(); ++i) {
        auto* edge = game_object().add_component<engine::edge_collider>();
        const engine::vec3 a = line->points[i - 1], b = line->points[i];
        edge->points = {{a.x, a.y}, {b.x, b.y}};
    }
}

void LineDrawByTap::CheckAnswer() {
    // The first dot that is not hit fails the level, and an empty handle counts as not hit; an
    // empty list passes.
    for (const auto& dot : allDots) {
        const OnCollision148* d = dot.get();
        if (!d || !d->isCollide) {
            AnswerWrong();
            return;
        }
    }
    AnswerRight();
}
