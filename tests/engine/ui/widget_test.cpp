#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::vec2;

namespace {

class UiWidgets : public ui_test::ui_fixture {
protected:
    UiWidgets() {
        make_event_system();
        c = make_canvas("Canvas");
    }
    engine::canvas* c = nullptr;
};

TEST_F(UiWidgets, ToggleFlipsShowsItsCheckmarkAndReports) {
    auto* box = make_image(&c->game_object(), "Music", {0, 0}, {100, 100});
    auto* t = box->game_object().add_component<engine::toggle>();
    auto* check = make_image(&box->game_object(), "Checkmark", {0, 0}, {60, 60});
    t->graphic = check;
    std::vector<bool> seen;
    t->on_value_changed.add_listener(nullptr, [&] { seen.push_back(t->is_on); });
    frame();
    EXPECT_TRUE(check->enabled());

    tap({540, 960});  // on the checkmark: passes up to the toggle
    EXPECT_FALSE(t->is_on);
    EXPECT_FALSE(check->enabled());
    tap({540, 960});  // the hidden checkmark no longer catches it; the box does
    EXPECT_TRUE(t->is_on);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    t->set_is_on(true);  // no change, no report
    EXPECT_EQ(seen.size(), 2u);
    t->is_on = false;  // a direct write is reported at the end of the frame
    frame();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(check->enabled());

    t->interactable = false;
    tap({540, 960});
    EXPECT_FALSE(t->is_on);
}

TEST_F(UiWidgets, ScrollbarHandleFollowsValueAndDrags) {
    // A 1000 x 40 track from x = 40 to 1040; the handle is a fifth of it.
    auto* track = make_image(&c->game_object(), "Track", {0, 0}, {1000, 40});
    auto* bar = track->game_object().add_component<engine::scrollbar>();
    auto* handle = make_rect(&track->game_object(), "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle->game_object().add_component<engine::ui_image>();
    bar->handle_rect = handle;
    bar->size = 0.2f;
    std::vector<float> seen;
    bar->on_value_changed.add_listener(nullptr, [&] { seen.push_back(bar->value); });

    bar->set_value(0.5f);
    EXPECT_NEAR(handle->canvas_rect().x0, 40 + 400, 1e-3f);
    EXPECT_NEAR(handle->canvas_rect().x1, 40 + 600, 1e-3f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f}));

    // Grab the handle 30 px right of its centre and drag it 200 px: value moves by 200 / 800.
    down({570, 960});
    EXPECT_FLOAT_EQ(bar->value, 0.5f);
    move({670, 960});
    move({770, 960});
    up({770, 960});
    EXPECT_NEAR(bar->value, 0.75f, 1e-4f);
    EXPECT_NEAR(handle->screen_center().x, 740, 1e-2f);
    // Past the end it stops at 1.
    down({740, 960});
    move({1200, 960});
    up({1200, 960});
    EXPECT_FLOAT_EQ(bar->value, 1);
    // Pressing the track moves the handle's centre there.
    tap({140, 960});
    EXPECT_NEAR(bar->value, 0, 1e-4f);

    // A value written directly is clamped, stepped and reported at the end of the frame.
    bar->number_of_steps = 5;
    bar->value = 0.6f;
    frame();
    EXPECT_FLOAT_EQ(bar->value, 0.5f);
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);
    bar->set_value_without_notify(0.25f);
    frame();
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);

    // Reversed vertical bar: value 0 at the bottom.
    bar->number_of_steps = 0;
    bar->direction = engine::scrollbar_direction::bottom_to_top;
    bar->set_value(0);
    EXPECT_NEAR(handle->canvas_rect().y1, 980, 1e-3f);
    EXPECT_NEAR(handle->canvas_rect().y0, 980 - 8, 1e-3f);
}

TEST_F(UiWidgets, SliderMapsTheFingerOntoItsRangeAndShowsTheValue) {
    // A 1000 x 40 slider from x = 40 to 1040, values 0..10.
    auto* area = make_image(&c->game_object(), "Slider", {0, 0}, {1000, 40});
    auto* s = area->game_object().add_component<engine::slider>();
    auto* fill = make_rect(&area->game_object(), "Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* handle = make_rect(&area->game_object(), "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0});
    s->fill_rect = fill;
    s->handle_rect = handle;
    s->max_value = 10;
    std::vector<float> seen;
    s->on_value_changed.add_listener(nullptr, [&] { seen.push_back(s->value); });

    tap({540, 960});  // the middle
    EXPECT_NEAR(s->value, 5, 1e-4f);
    EXPECT_NEAR(fill->canvas_rect().x1, 540, 1e-2f);
    EXPECT_NEAR(handle->screen_center().x, 540, 1e-2f);
    down({540, 960});
    move({290, 960});
    up({290, 960});
    EXPECT_NEAR(s->value, 2.5f, 1e-4f);
    down({290, 960});
    move({2000, 960});  // past the end it stops at the maximum
    up({2000, 960});
    EXPECT_FLOAT_EQ(s->value, 10);
    EXPECT_EQ(seen.size(), 3u);

    s->whole_numbers = true;
    s->set_value(3.4f);
    EXPECT_FLOAT_EQ(s->value, 3);
    s->value = -2;  // a direct write is clamped and reported at the end of the frame
    frame();
    EXPECT_FLOAT_EQ(s->value, 0);
    EXPECT_FLOAT_EQ(seen.back(), 0);

    s->interactable = false;
    tap({540, 960});
    EXPECT_FLOAT_EQ(s->value, 0);
}

TEST_F(UiWidgets, InputFieldTakesTheKeyboardUntilEnterOrAPressElsewhere) {
    auto* box = make_image(&c->game_object(), "Answer", {0, 0}, {400, 100});
    auto* field = box->game_object().add_component<engine::input_field>();
    auto* label = make_image(&box->game_object(), "Text", {0, 0}, {400, 100})
                      ->game_object()
                      .add_component<engine::ui_text>();
    auto* hint = make_image(&box->game_object(), "Placeholder", {0, 0}, {10, 10});
    hint->raycast_target = false;
    field->text_component = label;
    field->placeholder = hint;
    field->content_type = engine::input_content::integer_number;
    field->character_limit = 3;
    int ended = 0, changed = 0;
    field->on_end_edit.add_listener(nullptr, [&] { ++ended; });
    field->on_value_changed.add_listener(nullptr, [&] { ++changed; });

    input->feed_text("12");  // nobody is editing yet
    frame();
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(hint->enabled());

    tap({540, 960});
    EXPECT_TRUE(field->editing());
    EXPECT_TRUE(input->text_editing());
    input->feed_text("-4a2");  // the minus leads, the letter is dropped
    frame();
    EXPECT_EQ(field->text, "-42");
    EXPECT_EQ(label->text, "-42|");
    EXPECT_FALSE(hint->enabled());
    input->feed_text("7");  // over the limit of 3 characters
    frame();
    EXPECT_EQ(field->text, "-42");
    input->feed_edit_key(engine::edit_key::backspace);
    input->feed_text("-5");  // a minus that does not lead is dropped
    frame();
    EXPECT_EQ(field->text, "-45");
    input->feed_edit_key(engine::edit_key::enter);
    frame();
    EXPECT_FALSE(field->editing());
    EXPECT_FALSE(input->text_editing());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label->text, "-45");
    EXPECT_EQ(changed, 3);

    // A press somewhere else ends editing as well; a press on the field does not.
    tap({540, 960});
    down({540, 980});
    EXPECT_TRUE(field->editing());
    up({540, 980});
    down({100, 100});
    EXPECT_FALSE(field->editing());
    EXPECT_EQ(ended, 2);
    up({100, 100});

    // Standard text counts characters, not bytes.
    field->content_type = engine::input_content::standard;
    field->text.clear();
    field->character_limit = 2;
    field->type("äöü");
    EXPECT_EQ(field->text, "äö");
    field->erase_last();
    EXPECT_EQ(field->text, "ä");
}

TEST_F(UiWidgets, DragsGoToTheNearestDragHandlerAndEndThePressBelow) {
    // A list that takes drags, with a button inside it.
    auto* list = make_image(&c->game_object(), "List", {0, 0}, {800, 800});
    auto* drag = list->game_object().add_component<engine::event_trigger>();
    std::vector<std::string> log;
    drag->begin_drag.add_listener(nullptr, [&] { log.push_back("begin"); });
    drag->drag.add_listener(nullptr, [&] { log.push_back("drag"); });
    drag->end_drag.add_listener(nullptr, [&] { log.push_back("end"); });
    auto* item = make_image(&list->game_object(), "Item", {0, 0}, {200, 100});
    auto* btn = item->game_object().add_component<engine::button>();
    int clicks = 0;
    btn->on_click.add_listener(nullptr, [&] { ++clicks; });

    // Small wobbles stay a click.
    down({540, 960});
    move({545, 962});
    up({545, 962});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());

    // Past the threshold the list drags and the button lets go without a click.
    down({540, 960});
    EXPECT_TRUE(btn->is_pressed());
    move({540, 1000});
    EXPECT_FALSE(btn->is_pressed());
    move({540, 1050});
    frame();  // held still: no drag event
    up({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
}

}  // namespace
