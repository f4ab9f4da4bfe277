// What the answer pads share: their sounds on the sound manager's effects source, the HUD's right mark
// and input switch, and the bounds-checked slot access of the slot-mode pads.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/ui_text.h"

namespace mindbend::pads {

// Plays `clip` once on SoundManager.Instance.sfx_Source; nothing without a clip or a sound manager.
void play_once(const engine::audio_clip_ptr& clip);
// Shows or hides GP_UI_Manager.Instance.checkMark / crossMark.
void show_check_mark(bool on);
void show_cross_mark(bool on);
// Activates or deactivates the HUD's EventSystem object (all UI input).
void set_ui_input(bool on);
// The label's text, or "" without a label.
std::string label_text(const engine::handle<engine::ui_text>& label);
void set_label(const engine::handle<engine::ui_text>& label, const std::string& text);

// Slot mode: writes `piece` into slot `index` and hides its underscore; false when there is no such
// slot label.
bool fill_slot(std::vector<engine::handle<engine::ui_text>>& slots,
               std::vector<engine::handle<engine::object>>& underscores, int index, const std::string& piece);
// Empties every slot label and shows every underscore.
void clear_slots(std::vector<engine::handle<engine::ui_text>>& slots,
                 std::vector<engine::handle<engine::object>>& underscores);

}  // namespace mindbend::pads
