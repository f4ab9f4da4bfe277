/*
 * Judges a tool as it leaves, steered by two independent flags: isCalled answers right at once,
 * while isItemId first asks for a matching id and then for enough correct items.
 */
#include "src/mechanics/collisions/OnCollisionExit_ED.h"

#include "src/core/stage/BaseStage.h"
#include "src/mechanics/collisions/collision_support.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/Multiple_DragInput.h"

void OnCollisionExit_ED::Delay() {
    mindbend::collisions::switch_objects(ObjsToEnable, ObjsToDisable);
}

void OnCollisionExit_ED::on_collision_exit(const engine::contact& c) {
    engine::object* tool = c.other.get();
    if (!tool || c.other_tag != mindbend::collisions::tool_tag) return;

    if (!isItemId) invoke("Delay", delay);

    if (isCalled) {
        invoke("Delay", delay);
        if (BaseStage* stage = _baseStage.get()) stage->AnswerRight();
    }

    if (!isItemId) return;
    engine::component* drag = nullptr;
    int id = 0;
    // Either drag component can carry the id; DragInput is taken when both are present.
    if (DragInput* d = tool->get_component<DragInput>()) {
        drag = d;
        id = d->itemId;
    } else if (Multiple_DragInput* m = tool->get_component<Multiple_DragInput>()) {
        drag = m;
        id = m->itemId;
    }
    // The null test matters for an itemID of 0, which the initial id would otherwise match on a
    // tool with no drag component.
    if (!drag || id != itemID) return;
    drag->set_enabled(false);
    invoke("Delay", delay);
    // The count happens inside the condition: with CorrectAnswer 3, the first two matches only
    // raise currentIndex and the third answers.
    if (BaseStage* stage = _baseStage.get(); stage && mindbend::collisions::count_correct_item(*stage))
        stage->AnswerRight();
}
