// GameLvlData: the progress of one level inside the progress file (entry index = level number - 1).
#pragma once

#include <tuple>

#include "engine/core/record.h"

struct GameLvlData {
    bool isUnlocked = false;
    int lvlNo = 0;
    int lvlStars = 0;

    friend bool operator==(const GameLvlData&, const GameLvlData&) = default;
};

template <>
struct engine::record_traits<GameLvlData> {
    static constexpr auto fields =
        std::make_tuple(engine::record_field("isUnlocked", &GameLvlData::isUnlocked),
                        engine::record_field("lvlNo", &GameLvlData::lvlNo),
                        engine::record_field("lvlStars", &GameLvlData::lvlStars));
};
