// Rewards: one prize entry of a spin — coins or extra spins and how many.
#pragma once

enum class Gift { None = 0, Coins = 1, Spin = 2 };

struct Rewards {
    Gift rewardType = Gift::None;
    int rewardValue = 0;
};
