/*
 * Ties the names that level templates write to the members of the five drag components. Fields and
 * most operations go to the registry as plain member pointers; ToolMoveSfx alone passes through a
 * free function, because a template gives the clip as text while the method takes a loaded clip.
 */
#include "src/mechanics/drag/drag_types.h"

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/DrageMove.h"
#include "src/mechanics/drag/InputThroCol.h"
#include "src/mechanics/drag/Multiple_DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"

namespace mindbend {

namespace {

// ToolMoveSfx bound in a template names its clip by resource path ("Audio/tool_rub").
void tool_move_sfx_by_path(DragInput& d, const engine::op_arg& arg) {
    engine::audio_system* audio = engine::audio_system::of(d.rt());
    // Without an audio system the operation ends silently; only a failed load below leaves a log
    // entry.
    if (!audio) return;
    std::string error;
    engine::audio_clip_ptr clip = audio->load_clip(arg.s, &error);
    // A failed load is logged with the object's path and the loader's message, and the component
    // is not called, so a missing clip never reaches ToolMoveSfx as null.
    if (!clip) {
        d.rt().log().error("DragInput.ToolMoveSfx on " + d.game_object().path() + ": " + error);
        return;
    }
    d.ToolMoveSfx(clip);
}

}  // namespace

// The quoted names are what templates depend on: renaming a C++ member is harmless while its
// string stays, but changing a string means changing the templates that use it.
void register_drag_types(engine::registry& types) {
    types.add<InputThroCol>("InputThroCol")
        .field("Draginput", &InputThroCol::Draginput)
        .field("TaskNumbr", &InputThroCol::TaskNumbr);

    // Field names here are not interchangeable with those of the other drag types: this one has
    // "dragDriection" and "offSet", where Multiple_DragInput has "dragDirection" and "yOffSet".
    types.add<DragInput>("DragInput")
        .field("itemId", &DragInput::itemId)
        .field("Scalefreez", &DragInput::Scalefreez)
        .field("returnstartPos", &DragInput::returnstartPos)
        .field("dragDriection", &DragInput::dragDriection)
        .field("moveObjectWithDrag", &DragInput::moveObjectWithDrag)
        .field("InputCol", &DragInput::InputCol)
        .field("toolMove", &DragInput::toolMove)
        .field("toolSource", &DragInput::toolSource)
        .field("dragOverride", &DragInput::dragOverride)
        .field("SmothDrag", &DragInput::SmothDrag)
        .field("offSet", &DragInput::offSet)
        .op("ReturnItemToStartPos", &DragInput::ReturnItemToStartPos)
        .op("MoveToolToStartPos", &DragInput::MoveToolToStartPos)
        .op("PlayToolSFX", &DragInput::PlayToolSFX)
        .op("StopToolSFX", &DragInput::StopToolSFX)
        .op("ReplayToolSFX", &DragInput::ReplayToolSFX)
        .op("ToolMoveSfx", engine::arg_kind::text, tool_move_sfx_by_path);

    types.add<DrageMove>("DrageMove").field("SeletMove", &DrageMove::SeletMove);

    types.add<SmoothDragInput>("SmoothDragInput")
        .field("itemId", &SmoothDragInput::itemId)
        .field("returnStartPos", &SmoothDragInput::returnStartPos)
        .field("dragDirection", &SmoothDragInput::dragDirection)
        .field("moveSpeed", &SmoothDragInput::moveSpeed)
        .field("allowMovement", &SmoothDragInput::allowMovement)
        .field("audioSource", &SmoothDragInput::audioSource)
        .field("clip", &SmoothDragInput::clip);

    types.add<Multiple_DragInput>("Multiple_DragInput")
        .field("itemId", &Multiple_DragInput::itemId)
        .field("returnStartPos", &Multiple_DragInput::returnStartPos)
        .field("dragDirection", &Multiple_DragInput::dragDirection)
        .field("yOffSet", &Multiple_DragInput::yOffSet)
        .field("allowMovement", &Multiple_DragInput::allowMovement);
}

}  // namespace mindbend
