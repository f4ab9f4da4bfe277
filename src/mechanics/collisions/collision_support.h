// What the collision checks share: the object switch-over their Delay runs, counting a correct item on
// a stage, and switching off the collider a contact came through.
#pragma once

#include <vector>

#include "engine/core/contact.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class BaseStage;

namespace mindbend::collisions {

inline constexpr const char* tool_tag = "DargTool";
inline constexpr const char* wrong_tag = "Wrong";

// Activates every object of `on`, then deactivates every object of `off` (gone ones are skipped).
void switch_objects(const std::vector<engine::handle<engine::object>>& on,
                    const std::vector<engine::handle<engine::object>>& off);

// One more correct item on the stage; true when that makes currentIndex reach CorrectAnswer.
bool count_correct_item(BaseStage& stage);

// Disables the other party's collider of a contact.
void disable_other_collider(const engine::contact& c);

}  // namespace mindbend::collisions
