/*
 * Ties the type names that content uses to the C++ classes of the item screens. One call adds the
 * screen classes to the given ContentTypes and registers two custom elements with the UI's element
 * registry, which is reached without an argument.
 */
#include "screens/items/content_types.h"

#include "engine/ui/element_registry.h"
#include "screens/items/animated_text.h"
#include "screens/items/crafting/craft_ui_controller.h"
#include "screens/items/crafting/smeltery_ui.h"
#include "screens/items/gem_shop/banner_system.h"
#include "screens/items/gem_shop/gem_shop_ui.h"
#include "screens/items/gem_shop/gem_store_tabs.h"
#include "screens/items/inventory/cosmetics_ui.h"
#include "screens/items/inventory/item_collection_ui.h"
#include "screens/items/inventory/item_management_ui.h"
#include "screens/items/market/shop_ui.h"

namespace game {

void RegisterItemScreenTypes(engine::ContentTypes& types) {
    // The string, not the class name, is what content refers to, so changing one means changing
    // the content that uses it as well.
    types.Add<BannerSystem>("BannerSystem");
    types.Add<CosmeticsTab>("CosmeticsTab");
    types.Add<CosmeticsUI>("CosmeticsUI");
    types.Add<CraftUIController>("CraftUIController");
    types.Add<GemShopBanner>("GemShopBanner");
    types.Add<GemShopUi>("GemShopUi");
    types.Add<GroceryTab>("GroceryTab");
    types.Add<InventoryUI>("InventoryUI");
    types.Add<ItemManagementUI>("ItemManagementUI");
    types.Add<RiVavorShopUI>("RiVavorShopUI");
    types.Add<ShopUi>("ShopUi");
    types.Add<SmelteryUI>("SmelteryUI");
    types.Add<StashUI>("StashUI");
    types.Add<UpgradesTab>("UpgradesTab");

    engine::ui::RegisterElement<AnimatedText>("AnimatedText");
    engine::ui::RegisterElement<SmelteryProcessInfoItem>("SmelteryProcessInfoItem");
}

}  // namespace game
