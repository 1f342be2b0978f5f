/*
 * Binds the asset fields shared by all items, checks them, and answers how many the player holds
 * and how an item is described. Subclasses extend `Describe` by calling the base version first and
 * then adding their own fields.
 */
#include "economy/items/item.h"

#include "economy/currencies/currency.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/render/sprite.h"
#include "foundation/quests_names.h"

namespace game {

void Item::Describe(engine::Fields& fields) {
    fields.Required("guid", guid);
    fields("sprite", sprite);
    fields("label", label);
    fields("stackable", stackable);
    fields("cost", cost);
    fields("canSell", canSell);
    fields("sellCost", sellCost);
    fields("description", description);
    fields("questsToProgress", questsToProgress);
    fields("burnable", Burnable);
    fields("fuelAmount", FuelAmount);
}

void Item::Validate(engine::Problems& problems) {
    if (!sprite || label.empty()) problems.Add("an item needs a sprite and a label");
    // Equal prices pass, and so does a cost of 0, which exempts items without a vendor price: cost
    // 10 with sell cost 11 is reported, cost 0 with sell cost 11 is not.
    if (canSell && cost > 0 && sellCost > cost) problems.Add("it sells for more than it costs");
}

float Item::GetCount() const {
    return static_cast<float>(PlayerInventoryService::Instance->Count(this));
}

TradableDescription Item::GetDescription(int) const {
    // The text comes from the virtual `Description`, so a subclass can compute it live; the tier
    // plays no part here.
    return {.Name = label, .Text = Description()};
}

void RepairItem::Describe(engine::Fields& fields) {
    Item::Describe(fields);
    fields.Required("repairAmount", repairAmount);
}

void CurrencyItem::Describe(engine::Fields& fields) {
    Item::Describe(fields);
    fields.Required("currency", currency);
}

}  // namespace game
