/*
 * Gives the target scripts null-tolerant helpers, so they can pass on the result of a handle
 * lookup unchecked. Lookups answer with null or an empty optional when nothing fits. The stage
 * clip helper builds on play_once.
 */
#include "src/levels/drop_counter/drop_support.h"

#include <charconv>

#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"

namespace mindbend::drop {

engine::object* tagged_item(const engine::contact& c, std::string_view tag) {
    engine::object* item = c.other.get();
    // The tag is read at each contact, so a script that retags an item changes the answer for the
    // next one.
    return item && item->compare_tag(tag) ? item : nullptr;
}

std::optional<int> item_id(const engine::object& item) {
    if (const auto* drag = item.get_component<DragInput>()) return drag->itemId;
    if (const auto* smooth = item.get_component<SmoothDragInput>()) return smooth->itemId;
    return std::nullopt;
}

void hide(engine::object* o) {
    if (o) o->set_active(false);
}

void show(engine::object* o) {
    if (o) o->set_active(true);
}

void toggle(const std::vector<engine::handle<engine::object>>& on,
            const std::vector<engine::handle<engine::object>>& off) {
    // Showing comes first, so an object in both lists ends up hidden.
    for (const auto& o : on) show(o.get());
    for (const auto& o : off) hide(o.get());
}

void play_once(engine::audio_source* source, const engine::audio_clip_ptr& clip) {
    if (source && clip) source->play_one_shot(clip);
}

void play_stage_clip(BaseStage& stage, std::size_t i) {
    // An index past the end is silent, so a stage needs no clips.
    if (i < stage._clip.size()) play_once(stage.audioSource.get(), stage._clip[i]);
}

std::optional<int> name_number(std::string_view name) {
    int n = 0;
    const char* end = name.data() + name.size();
    auto [stop, ec] = std::from_chars(name.data(), end, n);
    // "4 (1)" stops at the space and fails the end test; a number too large for int sets `ec`.
    if (name.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return n;
}

}  // namespace mindbend::drop
