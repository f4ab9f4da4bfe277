/*
 * Makes Hints_Manager known to the registry, with the members a template can fill and the methods
 * it can call. The strings are the link to the template, so renaming a member in C++ is harmless
 * while its string stays the same.
 */
#include "src/core/hints/hints_types.h"

#include "engine/render/picture_field.h"
#include "src/core/hints/Hints_Manager.h"

namespace mindbend {

// State that the controller works out for itself, such as hintPrices, TotalReward, lvlHintLenght
// and the manager handles, is not listed as a field. Among the ops, OnHintButtonClick and
// ADOnHintButtonClick take a hint index and the rest take no argument.
void register_hints_types(engine::registry& types) {
    types.add<Hints_Manager>("Hints_Manager")
        .field("hint_Panel", &Hints_Manager::hint_Panel)
        .field("hint_Canves", &Hints_Manager::hint_Canves)
        .field("m_hintButton", &Hints_Manager::m_hintButton)
        .field("hintButton", &Hints_Manager::hintButton)
        .field("hintShow", &Hints_Manager::hintShow)
        .field("ADhintShowBtn", &Hints_Manager::ADhintShowBtn)
        .field("ishintShow", &Hints_Manager::ishintShow)
        .field("txt_hintShow", &Hints_Manager::txt_hintShow)
        .field("txt_hintPrice", &Hints_Manager::txt_hintPrice)
        .field("enableSprite", &Hints_Manager::enableSprite)
        .field("no_hints_note", &Hints_Manager::no_hints_note)
        .op("OnHintButtonClick", &Hints_Manager::OnHintButtonClick)
        .op("WatchAD_1", &Hints_Manager::WatchAD_1)
        .op("WatchAD_2", &Hints_Manager::WatchAD_2)
        .op("WatchAD_3", &Hints_Manager::WatchAD_3)
        .op("GiveReward_1", &Hints_Manager::GiveReward_1)
        .op("GiveReward_2", &Hints_Manager::GiveReward_2)
        .op("GiveReward_3", &Hints_Manager::GiveReward_3)
        .op("ADOnHintButtonClick", &Hints_Manager::ADOnHintButtonClick)
        .op("HidePanel", &Hints_Manager::HidePanel)
        .op("CalculateReward", &Hints_Manager::CalculateReward)
        .op("CalHintPrice", &Hints_Manager::CalHintPrice)
        .op("ShowPanel", &Hints_Manager::ShowPanel)
        .op("PlaySound", &Hints_Manager::PlaySound);
}

}  // namespace mindbend
