/*
 * Turns a contact between two tagged pieces into one elimination and one sound. The tags give the
 * kinds, `beats` picks the loser, and the loser is hidden and reported to the shared `Level_88`,
 * which judges the fight.
 */
#include "src/levels/chance_games/OnCollissionLevel88.h"

#include "engine/core/object.h"
#include "src/levels/drop_counter/drop_support.h"

std::optional<Piece88> OnCollissionLevel88::kind_of(std::string_view tag) {
    // The match is exact, so any other tag, such as the hammer's, gives no kind and the contact is
    // ignored.
    if (tag == "rock") return Piece88::rock;
    if (tag == "paper") return Piece88::paper;
    if (tag == "scissor") return Piece88::scissor;
    return std::nullopt;
}

bool OnCollissionLevel88::beats(Piece88 a, Piece88 b) {
    // Equal kinds give false in both directions, so the caller has to rule them out before reading
    // false as a loss.
    return (a == Piece88::paper && b == Piece88::rock) || (a == Piece88::rock && b == Piece88::scissor) ||
           (a == Piece88::scissor && b == Piece88::paper);
}

void OnCollissionLevel88::on_collision_enter(const engine::contact& c) {
    engine::object* other = c.other.get();
    Level_88* level = mainLevel.get();
    const auto mine = kind_of(game_object().tag);
    const auto theirs = kind_of(c.other_tag);
    // A piece already out of the fight settles nothing, so a meeting heard by both pieces counts once.
    if (!other || !other->active_in_hierarchy() || !level || !mine || !theirs || *mine == *theirs) return;
    // The kinds differ here, and of two different kinds exactly one beats the other, so false
    // means this piece lost.
    const bool won = beats(*mine, *theirs);
    if (won) {
        mindbend::drop::hide(other);
        level->Eliminate(*theirs);
    } else {
        level->Eliminate(*mine);
        mindbend::drop::hide(&game_object());
    }
    if (engine::audio_source* source = level->audioSource.get()) {
        // Kinds count from 1 and clips from 0: an opposing scissor is 3 and picks clip 2. A
        // shorter clip list just means no sound.
        const std::size_t clip = static_cast<std::size_t>(*theirs) - 1;
        if (clip < level->_clip.size()) {
            source->clip = level->_clip[clip];
            source->play();
        }
    }
}
