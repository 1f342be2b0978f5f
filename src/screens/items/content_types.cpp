#include "screens/items/content_types.h"

#include "screens/items/inventory/cosmetics_ui.h"
#include "screens/items/inventory/item_collection_ui.h"
#include "screens/items/inventory/item_management_ui.h"

namespace game {

void RegisterItemScreenTypes(engine::ContentTypes& types) {
    types.Add<CosmeticsUI>("CosmeticsUI");
    types.Add<InventoryUI>("InventoryUI");
    types.Add<ItemManagementUI>("ItemManagementUI");
    types.Add<StashUI>("StashUI");
}

}  // namespace game
