/*
 * Runs one script in two roles, told apart by the object's name: bars react to a tool leaving
 * them, the fridge to a bar touching it. The link between the roles is chocolateInView, which the
 * fridge reads from the bar's own component.
 */
#include "src/levels/zones/OnCollisionLevel75.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel75::start() {
    if (auto* sprite = game_object().get_component<engine::sprite_renderer>()) chocolate = sprite;
}

void OnCollisionLevel75::on_trigger_exit(const engine::contact& c) {
    engine::sprite_renderer* sprite = chocolate.get();
    if (!sprite || !mindbend::drop::tagged_item(c, mindbend::drop::tool_tag)) return;
    const std::string& name = game_object().name;
    if (name == bar1 || name == bar2) {
        // Bar 01 gets order 10, bar 02 gets 9 and bar 03 below gets 8, so the three keep a fixed
        // stacking among themselves.
        sprite->order = name == bar1 ? 10 : 9;
        game_object().layer = NoCollision;
        chocolateInView = true;
    } else if (name == bar3) {
        sprite->order = 8;
    }
}

void OnCollisionLevel75::on_collision_enter(const engine::contact& c) {
    engine::object* item = c.other.get();
    if (game_object().name != fridge_name || !item) return;
    const auto* bar = item->get_component<OnCollisionLevel75>();
    const bool in_view = bar && bar->chocolateInView;
    engine::object* shelf = nullptr;
    // Bars 01 and 02 must have been uncovered first; bar 03 never sets the flag, so its name alone
    // is enough.
    if (item->name == bar1 && in_view)
        shelf = chocoBar1.get();
    else if (item->name == bar2 && in_view)
        shelf = chocoBar2.get();
    else if (item->name == bar3)
        shelf = chocoBar3.get();
    else
        return;
    mindbend::drop::hide(item);
    mindbend::drop::show(shelf);
    counter += 1;
    if (counter == bars)
        if (BaseStage* level = mainLevel.get()) level->AnswerRight();
}
