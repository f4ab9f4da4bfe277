// A text field: a click gives it the keyboard (the input system's typed text and edit keys); Enter,
// Escape or a press anywhere else ends editing and raises on_end_edit. The text shows in text_component
// (with a caret while editing), the placeholder graphic while the text is empty. Integer fields
// take digits and a leading minus; character_limit (0: none) counts characters, not bytes.
#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/field_codec.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"

namespace engine {

enum class input_content { standard, integer_number };

template <>
struct enum_names<input_content> {
    static constexpr std::array names{"standard", "integer_number"};
};

class input_field : public selectable {
public:
    std::string text;
    handle<ui_text> text_component;
    handle<ui_graphic> placeholder;
    int character_limit = 0;
    input_content content_type = input_content::standard;
    event on_value_changed;
    event on_end_edit;

    bool editing() const { return editing_; }
    void begin_edit();
    void end_edit();
    // Appends what the content type and the limit allow; raises on_value_changed when text changes.
    void type(std::string_view utf8);
    void erase_last();

    unsigned handled_events() const override { return ui_events::down | ui_events::click; }
    void on_ui_click(const ui_pointer_event&) override;
    void update() override;
    void late_update() override;
    void on_disable() override;

private:
    bool editing_ = false;
    long began_frame_ = -1;
};

}  // namespace engine
