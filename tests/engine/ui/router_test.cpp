#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::button;
using engine::object;
using engine::vec2;
using ui_test::counter;

namespace {

// The world as the router sees it through a fake picker: objects own screen boxes.
class UiRouter : public ui_test::ui_fixture {
protected:
    struct spot {
        object* o;
        engine::ui_rect box;
    };
    std::vector<spot> world;

    UiRouter() {
        router->set_world_picker([this](engine::runtime&, vec2 p) -> object* {
            for (auto it = world.rbegin(); it != world.rend(); ++it)
                if (it->box.contains(p)) return it->o;
            return nullptr;
        });
    }
    counter* world_object(const std::string& name, engine::ui_rect box) {
        object* o = rt->create_object(name);
        world.push_back({o, box});
        return o->add_component<counter>();
    }
    // A button of 200 x 100 centred at `at` (canvas units = screen pixels here), counting its clicks.
    button* make_button(engine::canvas* c, const std::string& name, vec2 at, int* clicks) {
        auto* img = make_image(&c->game_object(), name, at - vec2{540, 960}, {200, 100});
        auto* b = img->game_object().add_component<button>();
        b->on_click.add_listener(nullptr, [clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(UiRouter, UiBlocksPressesOnTheWorldBelowIt) {
    make_event_system();
    counter* box = world_object("Box", {0, 0, 1080, 1920});  // covers the whole screen
    auto* c = make_canvas("HUD");
    int clicks = 0;
    make_button(c, "Pause", {540, 100}, &clicks);
    auto* banner = make_rect(&c->game_object(), "Banner", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 100});
    banner->game_object().add_component<engine::ui_text>()->text = "A question";  // texts let presses through

    tap({540, 100});  // on the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box->downs, 0);
    EXPECT_EQ(box->ups, 0);
    down({540, 100});
    EXPECT_TRUE(router->pressed_on_ui(0));
    EXPECT_EQ(router->pressed_object(0), nullptr);
    up({540, 100});

    tap({540, 250});  // on the text only
    EXPECT_EQ(box->downs, 1);
    EXPECT_EQ(box->ups, 1);
    EXPECT_EQ(box->ups_as_button, 1);

    // The UI still hides the world while UI input is switched off.
    rt->find("EventSystem")->set_active(false);
    tap({540, 100});
    EXPECT_EQ(clicks, 2);  // the press-and-release above was the second
    EXPECT_EQ(box->downs, 1);
    // A disabled canvas hides nothing.
    c->set_enabled(false);
    tap({540, 100});
    EXPECT_EQ(box->downs, 2);
}

TEST_F(UiRouter, TheEventSystemSwitchesAllUiInput) {
    object* es = make_event_system();
    auto* c = make_canvas("Canvas");
    int clicks = 0;
    make_button(c, "Ok", {540, 960}, &clicks);
    auto* pad = make_image(&c->game_object(), "Pad", {0, 400}, {200, 200});
    auto* trigger = pad->game_object().add_component<engine::event_trigger>();
    counter* seen = rt->create_object("Seen")->add_component<counter>();
    trigger->pointer_down.add_listener(nullptr, [seen] { seen->Hold(true); });
    trigger->pointer_up.add_listener(nullptr, [seen] { seen->Hold(false); });

    tap({540, 960});
    tap({540, 1360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen->holds, (std::vector<bool>{true, false}));
    EXPECT_TRUE(router->input_enabled());

    es->set_active(false);
    frame();
    EXPECT_FALSE(router->input_enabled());
    tap({540, 960});
    tap({540, 1360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen->holds.size(), 2u);

    // A disabled component switches off as well; a second event system switches back on.
    es->set_active(true);
    es->get_component<engine::event_system>()->set_enabled(false);
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
    make_event_system();
    tap({540, 960});
    EXPECT_EQ(clicks, 2);

    // A press that began while input was on still gets its release, but no click, when it goes off.
    down({540, 1360});
    for (auto& r : rt->roots())
        if (r->name == "EventSystem") r->set_active(false);
    up({540, 1360});
    EXPECT_EQ(seen->holds, (std::vector<bool>{true, false, true, false}));
}

TEST_F(UiRouter, ButtonClicksOnlyWhenPressAndReleaseLandOnIt) {
    make_event_system();
    auto* c = make_canvas("Canvas");
    int a_clicks = 0, b_clicks = 0;
    button* a = make_button(c, "A", {300, 500}, &a_clicks);
    make_button(c, "B", {800, 500}, &b_clicks);
    struct row {
        const char* what;
        std::vector<vec2> path;  // down, moves..., up
        int a, b;
    };
    const row rows[] = {
        {"down and up on A", {{300, 500}, {300, 500}}, 1, 0},
        {"down on A, up on B", {{300, 500}, {800, 500}}, 0, 0},
        {"down on B, up on A", {{800, 500}, {300, 500}}, 0, 0},
        {"down outside, up on A", {{300, 900}, {300, 500}}, 0, 0},
        {"down on A, out and back", {{300, 500}, {600, 900}, {310, 510}}, 1, 0},
        {"down on A, up outside", {{300, 500}, {300, 900}}, 0, 0},
    };
    for (const row& r : rows) {
        a_clicks = b_clicks = 0;
        down(r.path.front());
        for (std::size_t i = 1; i + 1 < r.path.size(); ++i) move(r.path[i]);
        up(r.path.back());
        EXPECT_EQ(a_clicks, r.a) << r.what;
        EXPECT_EQ(b_clicks, r.b) << r.what;
    }

    // Pressed tint while held; a button that is not interactable takes no clicks and looks disabled.
    auto* img = a->game_object().get_component<engine::ui_image>();
    down({300, 500});
    EXPECT_TRUE(a->is_pressed());
    EXPECT_EQ(img->state_tint(), a->pressed_color);
    up({300, 500});
    EXPECT_EQ(img->state_tint(), a->normal_color);
    a_clicks = 0;
    a->interactable = false;
    tap({300, 500});
    EXPECT_EQ(a_clicks, 0);
    EXPECT_EQ(img->state_tint(), a->disabled_color);
}

TEST_F(UiRouter, TopmostTargetTakesThePressAndChildrenBubbleToTheirButton) {
    make_event_system();
    auto* low = make_canvas("Low", 0);
    auto* high = make_canvas("High", 5);
    int low_clicks = 0, high_clicks = 0, later_clicks = 0;
    make_button(low, "Under", {540, 960}, &low_clicks);
    button* top = make_button(high, "Over", {540, 960}, &high_clicks);
    // A label inside the button catches the pointer itself and passes the click up.
    auto* label = make_image(&top->game_object(), "Label", {0, 0}, {50, 50});
    tap({540, 960});
    EXPECT_EQ(router->raycast(*rt, {540, 960}), &label->game_object());
    EXPECT_EQ(high_clicks, 1);
    EXPECT_EQ(low_clicks, 0);

    // Inside one canvas a later sibling is on top.
    make_button(high, "Later", {540, 960}, &later_clicks);
    tap({540, 960});
    EXPECT_EQ(later_clicks, 1);
    EXPECT_EQ(high_clicks, 1);

    // Equal sorting orders: the canvas later in the hierarchy is on top.
    high->sorting_order = 0;
    auto* third = make_canvas("Third", 0);
    int third_clicks = 0;
    make_button(third, "Last", {540, 960}, &third_clicks);
    tap({540, 960});
    EXPECT_EQ(third_clicks, 1);
    // An inactive target is skipped.
    rt->find("Third/Last")->set_active(false);
    tap({540, 960});
    EXPECT_EQ(later_clicks, 2);
}

TEST_F(UiRouter, TwoFingersOwnTwoWorldObjects) {
    counter* left = world_object("Left", {0, 0, 540, 1920});
    counter* right = world_object("Right", {540, 0, 1080, 1920});
    input->feed_touch_down(0, {100, 500});
    input->feed_touch_down(1, {900, 500});
    frame();
    EXPECT_EQ(router->pressed_object(0), &left->game_object());
    EXPECT_EQ(router->pressed_object(1), &right->game_object());
    // Only the primary pointer sends the pointer callbacks.
    EXPECT_EQ(left->downs, 1);
    EXPECT_EQ(right->downs, 0);
    // Crossing over does not change who owns what.
    input->feed_touch_move(0, {900, 600});
    input->feed_touch_move(1, {100, 600});
    frame();
    EXPECT_EQ(router->pressed_object(0), &left->game_object());
    EXPECT_EQ(router->pressed_object(1), &right->game_object());
    EXPECT_EQ(left->drags, 1);
    input->feed_touch_up(1, {100, 600});
    frame();
    EXPECT_EQ(router->pressed_object(1), &right->game_object());  // still readable in its ended frame
    frame();
    EXPECT_EQ(router->pressed_object(1), nullptr);
    EXPECT_EQ(router->pressed_object(0), &left->game_object());
    // Released over the other object: up, but not up-as-button.
    input->feed_touch_up(0, {900, 600});
    frame();
    EXPECT_EQ(left->ups, 1);
    EXPECT_EQ(left->ups_as_button, 0);
    EXPECT_EQ(right->ups + right->downs, 0);

    // A destroyed object drops out of its finger's press.
    down({100, 500});
    rt->destroy(&left->game_object());
    world.clear();
    frame();
    EXPECT_EQ(router->pressed_object(0), nullptr);
    up({100, 500});
}

TEST_F(UiRouter, TemplateBindingsOfButtonsAndTriggers) {
    std::string error;
    // Written by hand the way the game's canvases are.
    std::filesystem::create_directories(assets.path() / "UI");
    std::ofstream(assets.path() / "UI" / "Pad.json") << R"({
      "name": "Pad_Canvas",
      "components": [{"type": "canvas", "sorting_order": 3, "render_mode": "camera", "world_camera": "Cam"},
                     {"type": "event_system"}, {"type": "counter"}],
      "children": [
        {"name": "Cam", "components": [{"type": "camera"}]},
        {"name": "Left", "components": [
          {"type": "rect_transform", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1],
           "anchored_position": [20, -20], "size_delta": [200, 200]},
          {"type": "ui_image", "sprite": {"shape": "circle"}, "color": "#FFFFFF80"},
          {"type": "event_trigger",
           "pointer_down": [{"target": "", "op": "Hold", "arg": true}],
           "pointer_up": [{"target": "", "op": "Hold", "arg": false}]}]},
        {"name": "Ok", "components": [
          {"type": "rect_transform", "size_delta": [300, 120]},
          {"type": "ui_image"},
          {"type": "button", "on_click": [{"target": "", "op": "Hit"}, {"target": "", "op": "Say", "arg": "ok"}]}],
         "children": [{"name": "Label", "components": [
           {"type": "rect_transform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]},
           {"type": "ui_text", "text": "<b>OK</b>", "font_size": 60, "alignment": "middle_center"}]}]}
      ]
    })";
    object* pad = rt->instantiate("UI/Pad", nullptr, &error);
    ASSERT_NE(pad, nullptr) << error;
    counter* seen = pad->get_component<counter>();
    auto* c = pad->get_component<engine::canvas>();
    EXPECT_EQ(c->render_mode, engine::canvas_render_mode::camera);
    EXPECT_EQ(c->world_camera.get(), pad->find("Cam")->get_component<engine::camera>());
    tap({540, 960});
    EXPECT_EQ(seen->hits, 1);
    EXPECT_EQ(seen->said, (std::vector<std::string>{"ok"}));
    down({100, 1800});
    EXPECT_EQ(seen->holds, (std::vector<bool>{true}));
    up({100, 1800});
    EXPECT_EQ(seen->holds, (std::vector<bool>{true, false}));

    // Bad UI content is refused with the file, object and field named.
    std::ofstream(assets.path() / "UI" / "Bad.json") << R"({"name": "Bad", "components": [{"type": "canvas"}],
      "children": [{"name": "Img", "components": [{"type": "ui_image", "fill_method": "spiral"}]}]})";
    EXPECT_EQ(rt->instantiate("UI/Bad", nullptr, &error), nullptr);
    EXPECT_NE(error.find("UI/Bad: Bad/Img: ui_image.fill_method: unknown value \"spiral\""),
              std::string::npos)
        << error;
}

}  // namespace

// A button squashed to nothing (scale 0 on an axis, as at the start of a pop-in) covers no point:
// a flat map has no inverse, and none of the screen may land inside the button.
TEST_F(UiRouter, AButtonSquashedFlatTakesNoTap) {
    make_event_system();
    auto* c = make_canvas("HUD");
    struct squash {
        const char* name;
        engine::vec3 scale;
    };
    for (const squash& s :
         {squash{"both axes", {0, 0, 1}}, squash{"x only", {0, 1, 1}}, squash{"y only", {1, 0, 1}}}) {
        SCOPED_TRACE(s.name);
        int clicks = 0;
        button* b = make_button(c, std::string("Next ") + s.name, {540, 960}, &clicks);
        b->transform().local_scale = s.scale;
        for (vec2 p : {vec2{540, 960}, vec2{10, 10}, vec2{1000, 1800}}) tap(p);
        EXPECT_EQ(clicks, 0);
        b->transform().local_scale = {1, 1, 1};
        tap({540, 960});
        EXPECT_EQ(clicks, 1);
        b->game_object().set_active(false);
    }
}
