/*
 * Passes the shop button's press to the menu, or does nothing without one.
 */
#include "src/meta/shop/Shop_Manager.h"

#include "src/meta/menu/MenuManager.h"

void Shop_Manager::WatchVideoFreeCoins() {
    if (MenuManager* menu = MenuManager::instance.get()) menu->WatchAdForReward();
}
