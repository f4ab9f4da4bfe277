// Shop_Manager: the shop's plain watch-an-ad button, which pays the main menu's fixed 50 coins.
#pragma once

#include "engine/core/component.h"

class Shop_Manager : public engine::component {
public:
    void WatchVideoFreeCoins();
};
