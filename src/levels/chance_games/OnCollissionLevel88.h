// OnCollissionLevel88: one piece of the rock-paper-scissors fight; its tag is its kind ("rock", "paper"
// or "scissor"). When it meets a piece of another kind that is still in play, the loser leaves the fight
// (hidden, and counted by Level_88) and the stage plays the winner's clip: 0 for rock, 1 for paper, 2 for
// scissor, by the other piece's kind. Each meeting is settled once, by whichever piece hears it first.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/chance_games/Level_88.h"

class OnCollissionLevel88 : public engine::component {
public:
    engine::handle<Level_88> mainLevel;

    static std::optional<Piece88> kind_of(std::string_view tag);
    // Whether `a` beats `b` (paper covers rock, rock blunts scissor, scissor cuts paper).
    static bool beats(Piece88 a, Piece88 b);

    void on_collision_enter(const engine::contact& c) override;
};
