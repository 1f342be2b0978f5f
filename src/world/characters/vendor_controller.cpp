/*
 * Offers a shop list in the inventory window and settles the purchases. Interact hands the screen
 * both the list and this controller, and Buy checks an order before booking it. Purchases are
 * counted by the vendor service under the vendor's name and the item's guid, so two offers of the
 * same item from one vendor draw on one count.
 */
#include "world/characters/vendor_controller.h"

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/shops/vendor_service.h"
#include "economy/storages/player_inventory_service.h"
#include "foundation/enums.h"
#include "foundation/save/item_detail.h"
#include "ports/inventory_screen.h"
#include "world/characters/vendor_shop_list.h"

namespace game {

void VendorController::Describe(engine::Fields& fields) {
    NpcController::Describe(fields);
    fields.Required("vendorName", vendorName);
    fields.Required("shopList", shopList);
}

void VendorController::Awake() {
    if (IInventoryScreen::Instance) controller = &IInventoryScreen::Instance->Window();
}

void VendorController::OnDestroy() {
    // The window was filled with a reference to this controller, so its contents are cleared when
    // the controller goes.
    if (IInventoryScreen::Instance) IInventoryScreen::Instance->ClearCraftWindow();
}

void VendorController::Interact() {
    NpcController::Interact();
    if (IInventoryScreen* screen = IInventoryScreen::Instance) {
        screen->FillCraftWindow(*shopList, *this);
        screen->ShowModal("Shop");
    }
}

// With 3 bought, a quantity of 5 leaves 2. A quantity of 2 would give -1, the very value of
// `Unlimited`, and is raised to 0.
int VendorController::GetStock(const VendorItem& offer) const {
    if (offer.quantity == 0) return Unlimited;
    // A quantity that was lowered after today's purchases must not come out as unlimited.
    return std::max(0, offer.quantity - VendorService::Instance->GetBoughtCount(vendorName, offer.item->guid));
}

void VendorController::Buy(const VendorItem& offer, int amount) {
    const int stock = GetStock(offer);
    // `Unlimited` is -1 and so smaller than any valid amount; without its own test, unlimited
    // offers would be refused.
    if (amount <= 0 || (stock != Unlimited && stock < amount)) return;
    const float price = offer.item->cost * static_cast<float>(amount);
    if (CurrencyService::Instance->Get(CurrencyType::Gold) < price) return;
    // The last check is also the first change: if the inventory refuses the items, nothing has
    // been paid or counted yet.
    if (!PlayerInventoryService::Instance->Add(std::make_shared<ItemDetail>(offer.item, amount))) return;

    CurrencyService::Instance->Subtract(CurrencyType::Gold, price);
    VendorService::Instance->Bought(vendorName, offer.item->guid, amount);
    // The stock is asked for again after the sale is booked, because `stock` still holds the
    // earlier figure.
    if (IInventoryScreen::Instance) IInventoryScreen::Instance->SetStock(offer, GetStock(offer));
}

}  // namespace game
