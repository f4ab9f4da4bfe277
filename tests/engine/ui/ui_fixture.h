// Shared by the UI tests: a runtime over temporary folders with the input system and the UI router,
// helpers to build canvases and elements in code, a draw target that measures text with fixed metrics
// and keeps what is drawn, and a component that counts the calls bound to it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/draw.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_image.h"
#include "tests/support/temp_dir.h"

namespace ui_test {

using test_support::temp_dir;

// Text is `size / 2` pixels wide per character and `size` pixels high; pictures are 200 x 100.
class fake_target : public engine::draw_target {
public:
    engine::vec2 picture_size(const engine::picture& p) override;
    engine::vec2 measure_text(std::string_view text, const engine::text_style& style) override;
    void add(engine::draw_item item) override { items.push_back(std::move(item)); }

    std::vector<engine::draw_item> items;
};

// Counts calls of its operations; registered as "counter" with "Hit", "Say" and "Hold".
class counter : public engine::component {
public:
    int hits = 0;
    std::vector<std::string> said;
    std::vector<bool> holds;
    int downs = 0, drags = 0, ups = 0, ups_as_button = 0;

    void Hit() { ++hits; }
    void Say(const std::string& s) { said.push_back(s); }
    void Hold(bool b) { holds.push_back(b); }

    void on_pointer_down() override { ++downs; }
    void on_pointer_drag() override { ++drags; }
    void on_pointer_up() override { ++ups; }
    void on_pointer_up_as_button() override { ++ups_as_button; }
};

class ui_fixture : public ::testing::Test {
public:
    ui_fixture();
    ~ui_fixture() override;

    static constexpr double dt = 1.0 / 60.0;
    void frame() { rt->step(dt); }
    void set_screen(int w, int h);

    engine::canvas* make_canvas(const std::string& name, int sorting_order = 0,
                                engine::object* parent = nullptr);
    // An element with a rect_transform: anchors, pivot, anchored position and size delta.
    engine::rect_transform* make_rect(engine::object* parent, const std::string& name,
                                      engine::vec2 anchor_min, engine::vec2 anchor_max, engine::vec2 pivot,
                                      engine::vec2 position, engine::vec2 size);
    // A centred element of the given size with an image (a raycast target).
    engine::ui_image* make_image(engine::object* parent, const std::string& name, engine::vec2 position,
                                 engine::vec2 size);
    // An object with an event_system: UI input on.
    engine::object* make_event_system();

    // One frame each; finger 0 unless told.
    void down(engine::vec2 p, int finger = 0);
    void move(engine::vec2 p, int finger = 0);
    void up(engine::vec2 p, int finger = 0);
    void tap(engine::vec2 p, int finger = 0);

    std::vector<engine::draw_item> draw(engine::canvas& c);

    temp_dir assets, data;
    std::unique_ptr<engine::runtime> rt;
    engine::input_system* input = nullptr;
    engine::ui_event_router* router = nullptr;
    fake_target target;
};

}  // namespace ui_test
