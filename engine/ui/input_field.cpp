/*
 * Edits a UTF-8 string from the input system's typed text and keys. begin_edit and end_edit
 * bracket a session and tell the input system about it; between them, update first looks for a
 * press elsewhere, then applies typed items in order. late_update copies the result to the label,
 * so the caret is never part of text.
 */
#include "engine/ui/input_field.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_event_router.h"

namespace engine {

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per
// character.
std::size_t char_count(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void input_field::begin_edit() {
    if (editing_ || !is_interactable()) return;
    editing_ = true;
    began_frame_ = rt().time().frame;
    if (auto* in = input_system::of(rt())) in->begin_text_editing();
}

void input_field::end_edit() {
    if (!editing_) return;
    // Cleared before the listeners run, so a listener that calls end_edit again returns at once.
    editing_ = false;
    if (auto* in = input_system::of(rt())) in->end_text_editing();
    on_end_edit.invoke();
}

void input_field::type(std::string_view utf8) {
    std::string before = text;
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length; a stray byte counts as one. If the input ends
        // inside a sequence, substr shortens the piece and the loop stops.
        std::size_t n = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
        std::string_view ch = utf8.substr(i, n);
        i += n;
        // Tested before each append, so text already at the limit takes nothing more.
        if (character_limit > 0 && char_count(text) >= static_cast<std::size_t>(character_limit)) break;
        if (content_type == input_content::integer_number) {
            bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
            // Only an empty field takes a minus: typing "1-2" gives "12".
            bool minus = ch == "-" && text.empty();
            if (!digit && !minus) continue;
        }
        if (ch == "\n" || ch == "\r") continue;
        text += ch;
    }
    if (text != before) on_value_changed.invoke();
}

void input_field::erase_last() {
    if (text.empty()) return;
    // Steps back over continuation bytes to the lead byte: "aé" is 3 bytes, cut goes from 2 to 1,
    // and "a" remains.
    std::size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
    on_value_changed.invoke();
}

void input_field::on_ui_click(const ui_pointer_event&) {
    begin_edit();
}

void input_field::update() {
    if (!editing_) return;
    auto* in = input_system::of(rt());
    if (!in) return;
    // A press that began on anything else ends editing (the click that began it does not).
    if (began_frame_ != rt().time().frame) {
        auto* router = ui_event_router::of(rt());
        for (auto& t : in->touches()) {
            if (t.phase != touch_phase::began) continue;
            // Without a router the handler is null, so any new press ends editing.
            object* on = router ? router->press_handler(t.finger_id) : nullptr;
            if (on != &game_object()) {
                end_edit();
                return;
            }
        }
    }
    for (const typed_input& t : in->typing()) {
        if (!t.key)
            type(t.text);
        else if (*t.key == edit_key::backspace)
            erase_last();
        else {
            end_edit();
            return;
        }
    }
}

void input_field::late_update() {
    selectable::late_update();
    if (ui_text* label = text_component.get()) label->text = editing_ ? text + "|" : text;
    if (ui_graphic* p = placeholder.get()) p->set_enabled(text.empty());
}

void input_field::on_disable() {
    // Disabling a field in mid-edit still releases the keyboard and raises on_end_edit.
    end_edit();
    selectable::on_disable();
}

}  // namespace engine
