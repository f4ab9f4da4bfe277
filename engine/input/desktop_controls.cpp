/*
 * Supplies a fixed table of keys and what they do on a desktop, for showing to the user. It is
 * text only and reads no input.
 */
#include "engine/input/desktop_controls.h"

#include <array>

namespace engine {

std::span<const control_line> desktop_controls() {
    // Static storage keeps the returned span valid for the whole run. The array size is written
    // out, so it must change with the list: too small does not compile, too large leaves blank
    // lines at the end.
    static constexpr std::array<control_line, 13> lines{{
        {"Left mouse", "touch with the first finger (tap, hold, drag)"},
        {"Right mouse", "second finger at the cursor; drag it while the left button is up"},
        {"Left, then right + move", "two-finger rotation: both fingers move with the mouse"},
        {"Shift (hold)", "pin a second finger where the cursor is"},
        {"Shift + click", "pin one more finger where you click, up to five; releasing Shift lifts them all"},
        {"Mouse wheel", "pinch out / in around the screen centre"},
        {"Ctrl + drag", "pinch around the screen centre (up: out, down: in)"},
        {"Arrow keys", "tilt the phone"},
        {"S", "shake the phone"},
        {"1 - 6",
         "turn the phone: portrait, upside down, landscape left, landscape right, face up, face down"},
        {"Esc", "back / pause"},
        {"F1", "show or hide these controls"},
        {"Typing", "goes to the focused text field (Enter ends, Backspace deletes)"},
    }};
    return lines;
}

}  // namespace engine
