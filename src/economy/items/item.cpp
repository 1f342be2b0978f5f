#include "economy/items/item.h"

#include "economy/currencies/currency.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/render/sprite.h"
#include "foundation/quests_names.h"

namespace game {

void Item::Describe(engine::Fields& f) {
    f.Required("guid", guid);
    f("sprite", sprite);
    f("label", label);
    f("stackable", stackable);
    f("cost", cost);
    f("canSell", canSell);
    f("sellCost", sellCost);
    f("description", description);
    f("questsToProgress", questsToProgress);
    f("burnable", Burnable);
    f("fuelAmount", FuelAmount);
}

void Item::Validate(engine::Problems& problems) {
    if (!sprite || label.empty()) problems.Add("an item needs a sprite and a label");
    if (canSell && cost > 0 && sellCost > cost) problems.Add("it sells for more than it costs");
}

float Item::GetCount() const {
    return static_cast<float>(PlayerInventoryService::Instance->Count(this));
}

TradableDescription Item::GetDescription(int) const {
    return {.Name = label, .Text = Description()};
}

bool Item::Equals(const Item* a, const Item* b) {
    return a == b || (a && b && typeid(*a) == typeid(*b) && a->guid == b->guid);
}

void RepairItem::Describe(engine::Fields& f) {
    Item::Describe(f);
    f.Required("repairAmount", repairAmount);
}

void CurrencyItem::Describe(engine::Fields& f) {
    Item::Describe(f);
    f.Required("currency", currency);
}

}  // namespace game
