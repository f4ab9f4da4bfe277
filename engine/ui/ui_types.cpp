/*
 * Describes the UI components to the registry by pairing text names with pointers to members and
 * methods. The strings are independent of the C++ identifiers, so renaming a member does not
 * rename what templates refer to; changing a string does. A second type argument to add names a
 * base, whose fields are not repeated in the derived entry, and each base is added ahead of the
 * types that name it. Data members, events included, go through field, and methods through op.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/picture_field.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace engine {

void register_ui_types(registry& types) {
    // Only the settings are listed. The scale factor and size that layout reads are methods of the
    // canvas and have no entry.
    types.add<canvas>("canvas")
        .field("render_mode", &canvas::render_mode)
        .field("world_camera", &canvas::world_camera)
        .field("sorting_order", &canvas::sorting_order)
        .field("reference_resolution", &canvas::reference_resolution)
        .field("match_width_or_height", &canvas::match_width_or_height);

    // These five fields are the inputs from which child_frame builds a frame. The position it
    // remembers between passes is layout's own bookkeeping and is not registered.
    types.add<rect_transform>("rect_transform")
        .field("anchor_min", &rect_transform::anchor_min)
        .field("anchor_max", &rect_transform::anchor_max)
        .field("pivot", &rect_transform::pivot)
        .field("anchored_position", &rect_transform::anchored_position)
        .field("size_delta", &rect_transform::size_delta)
        .op("stretch", &rect_transform::stretch);

    // The class is abstract, as emit is pure virtual, so this entry serves the types derived from
    // it. Alpha has no field because it is color.a, and the state tint has none because
    // selectables set it from code.
    types.add<ui_graphic>("ui_graphic")
        .field("color", &ui_graphic::color)
        .field("raycast_target", &ui_graphic::raycast_target);

    // The fill_ fields matter only while image_type is filled; a simple image ignores them. The
    // operation clamps its argument to 0..1, so 1.5 is stored as 1.
    types.add<ui_image, ui_graphic>("ui_image")
        .field("sprite", &ui_image::sprite)
        .field("image_type", &ui_image::image_type)
        .field("fill_method", &ui_image::fill_method)
        .field("fill_origin", &ui_image::fill_origin)
        .field("fill_amount", &ui_image::fill_amount)
        .field("fill_clockwise", &ui_image::fill_clockwise)
        .field("preserve_aspect", &ui_image::preserve_aspect)
        .op("set_fill_amount", &ui_image::set_fill_amount);

    // raycast_target belongs to the ui_graphic entry, but the ui_text constructor turns it off, so
    // a label that should catch the pointer has to set it.
    types.add<ui_text, ui_graphic>("ui_text")
        .field("text", &ui_text::text)
        .field("font_size", &ui_text::font_size)
        .field("alignment", &ui_text::alignment)
        .field("bold", &ui_text::bold)
        .field("wrap", &ui_text::wrap)
        .field("rich_text", &ui_text::rich_text)
        .field("line_spacing", &ui_text::line_spacing)
        .op("set_text", &ui_text::set_text);

    // A state tint multiplies the graphic's own colour, so a white one shows the graphic
    // unchanged.
    types.add<selectable>("selectable")
        .field("interactable", &selectable::interactable)
        .field("target_graphic", &selectable::target_graphic)
        .field("normal_color", &selectable::normal_color)
        .field("pressed_color", &selectable::pressed_color)
        .field("disabled_color", &selectable::disabled_color)
        .op("set_interactable", &selectable::set_interactable);

    types.add<button, selectable>("button").field("on_click", &button::on_click).op("press", &button::press);

    // graphic is a separate reference from the target_graphic listed under selectable.
    types.add<toggle, selectable>("toggle")
        .field("is_on", &toggle::is_on)
        .field("graphic", &toggle::graphic)
        .field("on_value_changed", &toggle::on_value_changed)
        .op("set_is_on", &toggle::set_is_on);

    types.add<scrollbar, selectable>("scrollbar")
        .field("value", &scrollbar::value)
        .field("size", &scrollbar::size)
        .field("direction", &scrollbar::direction)
        .field("number_of_steps", &scrollbar::number_of_steps)
        .field("handle_rect", &scrollbar::handle_rect)
        .field("on_value_changed", &scrollbar::on_value_changed)
        .op("set_value", &scrollbar::set_value);

    // Unlike the scrollbar, the slider lists explicit bounds for its value.
    types.add<slider, selectable>("slider")
        .field("min_value", &slider::min_value)
        .field("max_value", &slider::max_value)
        .field("value", &slider::value)
        .field("whole_numbers", &slider::whole_numbers)
        .field("fill_rect", &slider::fill_rect)
        .field("handle_rect", &slider::handle_rect)
        .field("on_value_changed", &slider::on_value_changed)
        .op("set_value", &slider::set_value);

    // The one type derived from selectable here that adds no operation of its own.
    types.add<input_field, selectable>("input_field")
        .field("text", &input_field::text)
        .field("text_component", &input_field::text_component)
        .field("placeholder", &input_field::placeholder)
        .field("character_limit", &input_field::character_limit)
        .field("content_type", &input_field::content_type)
        .field("on_value_changed", &input_field::on_value_changed)
        .field("on_end_edit", &input_field::on_end_edit);

    // The six events match the callbacks of ui_handler: the first two belong to ui_events::down,
    // the third to click and the last three to drag.
    types.add<event_trigger>("event_trigger")
        .field("pointer_down", &event_trigger::pointer_down)
        .field("pointer_up", &event_trigger::pointer_up)
        .field("pointer_click", &event_trigger::pointer_click)
        .field("begin_drag", &event_trigger::begin_drag)
        .field("drag", &event_trigger::drag)
        .field("end_drag", &event_trigger::end_drag);

    // Without fields or operations, the entry just makes the type known by name.
    types.add<event_system>("event_system");
}

}  // namespace engine
