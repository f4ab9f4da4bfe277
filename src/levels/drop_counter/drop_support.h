// What the drop-counter scripts share: recognising a dropped item (its tag, its drag component's item id),
// consuming it, switching object lists and playing a stage's clips.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/contact.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class BaseStage;

namespace mindbend::drop {

inline constexpr std::string_view tool_tag = "DargTool";

// The other object of a contact when it (still) carries `tag`; null otherwise.
engine::object* tagged_item(const engine::contact& c, std::string_view tag);

// The item id of a dragged object: its DragInput's, else its SmoothDragInput's; nothing without either.
std::optional<int> item_id(const engine::object& item);

void hide(engine::object* o);
void show(engine::object* o);
// Shows every object of `on`, then hides every object of `off`, each in list order.
void toggle(const std::vector<engine::handle<engine::object>>& on,
            const std::vector<engine::handle<engine::object>>& off);

// Plays `clip` once on `source` when both are set.
void play_once(engine::audio_source* source, const engine::audio_clip_ptr& clip);
// Element i of the stage's _clip, once on the stage's audioSource.
void play_stage_clip(BaseStage& stage, std::size_t i);

// The item's name read as a whole decimal integer ("12", "-3"); nothing when the name is anything else.
std::optional<int> name_number(std::string_view name);

}  // namespace mindbend::drop
