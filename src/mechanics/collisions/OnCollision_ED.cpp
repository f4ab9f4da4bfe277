/*
 * Judges arrivals that come in two ways, by contact or by being dropped. With onTouch off, a held
 * item is passed over on contact and waits for item_dropped, while one that is not held is judged
 * on contact; with onTouch on, drops are ignored. Both ways meet in arrived(), which sorts by tag:
 * tools go on to tool_arrived(), wrong items fail the stage.
 */
#include "src/mechanics/collisions/OnCollision_ED.h"

#include "engine/physics/collider.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/collisions/collision_support.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"

void OnCollision_ED::Delay() {
    mindbend::collisions::switch_objects(ObjsToEnable, ObjsToDisable);
}

void OnCollision_ED::on_collision_enter(const engine::contact& c) {
    engine::object* other = c.other.get();
    if (!other || (!onTouch && mindbend::drag::held(*other))) return;  // judged where it is dropped
    arrived(*other, c.other_tag, c.other_collider.get());
}

void OnCollision_ED::item_dropped(engine::object& item) {
    if (onTouch) return;  // judged when it touched
    // The dropped object itself may lack a tag, so climb to the nearest ancestor tagged as tool or
    // wrong; if there is none, the drop is ignored.
    for (engine::object* o = &item; o; o = o->parent()) {
        if (o->tag != mindbend::collisions::tool_tag && o->tag != mindbend::collisions::wrong_tag) continue;
        // A drop brings no contact, so the collider is looked up on the tagged object; it may be
        // null, which tool_arrived() checks for.
        engine::collider* own = o->get_component<engine::collider>();
        arrived(*o, o->tag, own);
        return;
    }
}

void OnCollision_ED::arrived(engine::object& other, const std::string& tag,
                             engine::component* other_collider) {
    if (tag == mindbend::collisions::tool_tag) tool_arrived(other, other_collider);
    if (tag == mindbend::collisions::wrong_tag)
        if (BaseStage* stage = _baseStage.get()) stage->AnswerWrong();
}

void OnCollision_ED::tool_arrived(engine::object& tool, engine::component* tool_collider) {
    // Lock the tool: its own DragInput (only a matching one when ids count), else one above it.
    if (DragInput* drag = tool.get_component<DragInput>()) {
        // When ids count, a tool with another id stays unlocked, so the player can drag it away
        // again.
        if (!isItemId || drag->itemId == itemID) drag->set_enabled(false);
    } else if (!isItemId && tool.parent()) {
        // The search starts at the parent, because the tool itself was just found to have no
        // DragInput.
        if (DragInput* holder = tool.parent()->get_component_in_parent<DragInput>())
            holder->set_enabled(false);
    }

    if (!isItemId) invoke("Delay", delay);

    if (isCalled) {
        invoke("Delay", delay);
        if (BaseStage* stage = _baseStage.get()) {
            if (tool_collider) tool_collider->set_enabled(false);
            stage->AnswerRight();
        }
    }

    if (isItemId) {
        int id = 0;
        // has_id keeps a tool with neither drag component from matching an itemID of 0 through the
        // initial id.
        bool has_id = true;
        if (const DragInput* drag = tool.get_component<DragInput>())
            id = drag->itemId;
        else if (const SmoothDragInput* smooth = tool.get_component<SmoothDragInput>())
            id = smooth->itemId;
        else
            has_id = false;
        if (has_id && id == itemID) {
            invoke("Delay", delay);
            // count_correct_item raises currentIndex even when it returns false: with
            // CorrectAnswer 2, the first match only counts and the second answers right.
            if (BaseStage* stage = _baseStage.get();
                stage && mindbend::collisions::count_correct_item(*stage)) {
                if (tool_collider) tool_collider->set_enabled(false);
                stage->AnswerRight();
            }
        }
    }

    // The clip does not depend on the verdict: a tool whose id does not match sounds too, while
    // items tagged "Wrong" never get here.
    BaseStage* stage = _baseStage.get();
    if (stage && stage->audioSource && clip) stage->audioSource->play_one_shot(clip);
}
