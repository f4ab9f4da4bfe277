/*
 * Enters the two shop components in the type registry: the fields and operations listed are stored
 * under string keys, each paired with a pointer to its member. One call to register_shop_types
 * covers both types.
 */
#include "src/meta/shop/shop_types.h"

#include "src/meta/shop/ShopManager.h"
#include "src/meta/shop/Shop_Manager.h"

namespace mindbend {

void register_shop_types(engine::registry& types) {
    // The keys are independent of the C++ names, so renaming a member leaves its key as it was.
    types.add<ShopManager>("ShopManager")
        .field("topBar", &ShopManager::topBar)
        .field("topBar_CoinText", &ShopManager::topBar_CoinText)
        .field("shop_Panel", &ShopManager::shop_Panel)
        .field("shop_Cannves", &ShopManager::shop_Cannves)
        .field("overScale", &ShopManager::overScale)
        .field("AdText", &ShopManager::AdText)
        .field("offerAmounts", &ShopManager::offerAmounts)
        .field("offerCards", &ShopManager::offerCards)
        .field("offerColors", &ShopManager::offerColors)
        .field("menuOnly", &ShopManager::menuOnly)
        .op("GetCoin_Watch", &ShopManager::GetCoin_Watch)
        .op("GiveReward", &ShopManager::GiveReward)
        .op("HidePanel", &ShopManager::HidePanel)
        .op("GamePlayHidePanel", &ShopManager::GamePlayHidePanel)
        .op("CloseShop", &ShopManager::CloseShop);

    types.add<Shop_Manager>("Shop_Manager").op("WatchVideoFreeCoins", &Shop_Manager::WatchVideoFreeCoins);
}

}  // namespace mindbend
