/*
 * Gives the pads null-tolerant access to sounds, HUD objects and labels, so a pad with an unset
 * handle skips that effect instead of failing. The HUD switches all go through set_hud_object, and
 * the slot helpers treat labels and underscores as parallel lists that may differ in length.
 */
#include "src/mechanics/pads/pad_support.h"

#include "engine/audio/audio_source.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/sound/SoundManager.h"

namespace mindbend::pads {

void play_once(const engine::audio_clip_ptr& clip) {
    if (!clip) return;
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return;
    if (engine::audio_source* source = sound->sfx_Source.get()) source->play_one_shot(clip);
}

namespace {
// The pointer to member picks which handle of the HUD manager to switch, so the three callers
// share one set of null checks.
void set_hud_object(engine::handle<engine::object> GP_UI_Manager::*member, bool on) {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (!ui) return;
    if (engine::object* o = (ui->*member).get()) o->set_active(on);
}
}  // namespace

void show_check_mark(bool on) {
    set_hud_object(&GP_UI_Manager::checkMark, on);
}

void show_cross_mark(bool on) {
    set_hud_object(&GP_UI_Manager::crossMark, on);
}

void set_ui_input(bool on) {
    set_hud_object(&GP_UI_Manager::EventSystem, on);
}

std::string label_text(const engine::handle<engine::ui_text>& label) {
    const engine::ui_text* t = label.get();
    return t ? t->text : std::string();
}

void set_label(const engine::handle<engine::ui_text>& label, const std::string& text) {
    if (engine::ui_text* t = label.get()) t->set_text(text);
}

bool fill_slot(std::vector<engine::handle<engine::ui_text>>& slots,
               std::vector<engine::handle<engine::object>>& underscores, int index,
               const std::string& piece) {
    // The handle itself is tested as well as the range, because the next step dereferences it. A
    // false result tells the pad to leave its typed text and slot count unchanged.
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(index)])
        return false;
    slots[static_cast<std::size_t>(index)]->set_text(piece);
    // A slot without a matching underscore still counts as filled.
    if (index < static_cast<int>(underscores.size()))
        if (engine::object* u = underscores[static_cast<std::size_t>(index)].get()) u->set_active(false);
    return true;
}

void clear_slots(std::vector<engine::handle<engine::ui_text>>& slots,
                 std::vector<engine::handle<engine::object>>& underscores) {
    // Labels and underscores are walked separately, so a shorter underscore list still leaves
    // every label emptied.
    for (auto& s : slots)
        if (engine::ui_text* t = s.get()) t->set_text("");
    for (auto& u : underscores)
        if (engine::object* o = u.get()) o->set_active(true);
}

}  // namespace mindbend::pads
