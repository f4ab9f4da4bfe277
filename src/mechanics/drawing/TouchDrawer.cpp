#include "src/mechanics/drawing/TouchDrawer.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "src/mechanics/drawing/drawing_support.h"

using namespace mindbend;

void TouchDrawer::update() {
    engine::input_system* input = engine::input_system::of(rt());
    if (!input) return;
    if (input->pointer_pressed()) {
        press_was_on_ui_ = drawing::press_on_ui(rt());
        if (IsGameOver || press_was_on_ui_) return;
        start_stroke();
        if (clip)
            if (engine::audio_source* source = audioSource.get()) {
                source->clip = clip;
                source->play();
            }
    } else if (input->pointer_released()) {
        if (IsGameOver || press_was_on_ui_) return;
        CCheckAccuracy();
        stop_sound();
    }
}

void TouchDrawer::start_stroke() {
    if (drawing) stop_routine(drawing);
    std::string error;
    engine::object* o = rt().instantiate(line_template, &game_object(), &error);
    if (!o) {
        rt().log().error("TouchDrawer on " + game_object().path() + ": " + error);
        drawing = 0;
        return;
    }
    lineObject = o;
    line = o->get_component<engine::line_renderer>();
    edgeCollider = o->get_component<engine::edge_collider>();
    if (engine::edge_collider* edge = edgeCollider.get()) edge->set_enabled(false);
    drawing = start_routine(stroke());
}

engine::routine TouchDrawer::stroke() {
    for (;;) {
        engine::input_system* input = engine::input_system::of(rt());
        if (!input || !input->pointer_held()) break;
        if (auto p = drawing::pointer_world(rt())) {
            position = p->xy();
            // The first point starts the stroke; later ones come past minDistance from the newest one, so
            // a pen held still adds nothing and its tail keeps its length.
            engine::line_renderer* l = line.get();
            if (l && (l->points.empty() || engine::distance(position, l->points.back().xy()) > minDistance))
                add_point(position);
        }
        co_await engine::wait_frames(1);
    }
    drawing = 0;
}

void TouchDrawer::add_point(engine::vec2 p) {
    engine::line_renderer* l = line.get();
    if (!l) return;
    l->add_point({p.x, p.y, 0});
    const int count = l->position_count();
    // The tail needs its seven entries however few the template gave (or FinishLine left).
    if (points.size() < tail_points) points.resize(tail_points, p);
    points[0] = p;
    // Entry k is line point count-1-k; a young stroke repeats its oldest point, so the tail never
    // reaches back to where an earlier stroke (or the template) left it.
    for (int k = 1; k < tail_points; ++k) {
        const int i = std::max(count - 1 - k, 0);
        engine::vec3 q = l->get_position(i);
        points[static_cast<std::size_t>(k)] = q.xy();
    }
    if (points.size() > 1)
        if (engine::edge_collider* edge = edgeCollider.get()) {
            std::vector<engine::vec2> local;
            local.reserve(points.size());
            for (engine::vec2 w : points) local.push_back(edge->transform().inverse_transform_point(w));
            edge->points = std::move(local);
            // A stroke of one point has no segment yet: the collider waits for the second.
            edge->set_enabled(count > 1);
        }
}

void TouchDrawer::CCheckAccuracy() {
    const int total = static_cast<int>(actualImagePoints.size());
    accuracyPercentage = total > 0 ? static_cast<float>(collidedPoints) / static_cast<float>(total) : 1.0f;
    IsGameOver = true;
    if (collidedPoints < total)
        LevelFail();
    else
        LevelComplete();
    stop_sound();
}

void TouchDrawer::FinishLine() {
    if (drawing) stop_routine(drawing);
    drawing = 0;
    points.clear();
}

void TouchDrawer::LevelComplete() {
    AnswerRight();
    rt().log().info("Level Complete!");
}

void TouchDrawer::LevelFail() {
    AnswerWrong();
    rt().log().info("Level Fail!");
}

void TouchDrawer::stop_sound() {
    engine::audio_source* source = audioSource.get();
    if (source && source->is_playing()) {
        source->clip = nullptr;
        source->stop();
    }
}
