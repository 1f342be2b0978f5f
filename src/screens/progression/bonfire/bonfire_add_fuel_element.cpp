/*
 * Lists the inventory's burnable stacks, each with a button that feeds the fire as much as fits. A
 * fuel change in the burner makes every row work out its offer again, while a click also reads the
 * new inventory count into its own row. A row that has run out raises OnEmptied, and the list then
 * removes it.
 */
#include "screens/progression/bonfire/bonfire_add_fuel_element.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/items/item.h"
#include "economy/storages/player_inventory_service.h"
#include "foundation/save/item_detail.h"
#include "foundation/util/string_extensions.h"
#include "progression/bonfire/bonfire_fuel_burner.h"

namespace game {

using engine::ui::Label;
using StringExtensions::Counted;
using StringExtensions::ToReadableFormat;

BonfireFuelItemElement::BonfireFuelItemElement(Item& item, int amount, BonfireFuelBurner& burner)
    : Element("fuel-container"), _item(item), _burner(burner) {
    Element* itemBox = Add("fuel-item-container");
    itemBox->Add<engine::ui::Image>(item.GetSprite(), "fuel-item-icon");
    Element* description = itemBox->Add("fuel-item-description-container");
    description->Add<Label>(item.GetName(), "fuel-item-name");
    description->Add<Label>(fmt::format("+{} fuel", item.FuelAmount), "fuel-item-description");

    Element* inventoryBox = Add("fuel-inventory-info");
    _inventoryLabel = inventoryBox->Add<Label>();
    _toAddFuelCountLabel = inventoryBox->Add<Label>("", "fuel-text-added");

    _fuelButton = Add("button fuel-button");
    _fuelButton->Add<Label>("Add", "fuel-button-text");
    _addFuelText = _fuelButton->Add<Label>("", "fuel-button-text small");
    _fuelButton->OnClick(this, &BonfireFuelItemElement::OnFuelClick);
    // Comes last because it writes to the labels and the button created above.
    SetAmount(amount);
}

void BonfireFuelItemElement::SetAmount(int amount) {
    _amount = amount;
    _inventoryLabel->SetText("You have: " + ToReadableFormat(amount));
    SetFuel();
}

// Offers the whole stack or, if that is too much, the whole pieces that fit, and leaves the number
// in _amountToAdd for the click. With room for 25 and a stack of 5 worth 10 each, 50 is too much,
// so 2 pieces are offered for 20 fuel, marked as capped. A stack of 2 fits entirely and is not
// capped.
void BonfireFuelItemElement::SetFuel() {
    // The fuel can stand above a maximum that has been lowered.
    const float room = std::max(_burner.MaxFuel() - _burner.Fuel(), 0.f);
    const auto each = static_cast<float>(_item.FuelAmount);
    // The test also guards the division: room is at least 0, so an item worth 0 fuel fails the
    // test and never becomes the divisor.
    _amountToAdd = room < static_cast<float>(_amount) * each ? engine::FloorToInt(room / each) : _amount;

    const bool capped = _amountToAdd < _amount;
    // Widened to 64 bits before multiplying, since the product of two ints can be too large for an
    // int.
    _toAddFuelCountLabel->SetText(fmt::format(
        "+{} fuel{}", ToReadableFormat(std::int64_t{_amountToAdd} * _item.FuelAmount), capped ? " (capped)" : ""));
    _toAddFuelCountLabel->EnableClass("fuel-text-capped", capped);
    _addFuelText->SetText(Counted(_amountToAdd, "log"));
    _fuelButton->EnableClass("button-gold", capped);
    _fuelButton->EnableClass("button-green", !capped);
}

void BonfireFuelItemElement::OnFuelClick() {
    // A full fire leaves 0 to add, and the click then only reads the count again.
    if (_amountToAdd > 0) _burner.AddFuel(ItemDetail(&_item, _amountToAdd));
    const int remaining = PlayerInventoryService::Instance->Count(&_item);
    if (remaining > 0) {
        SetAmount(remaining);
    } else {
        // Raised as the last step, because the list answers by detaching this row.
        OnEmptied.Raise();
    }
}

BonfireAddFuelElement::BonfireAddFuelElement(engine::ui::Element& panel, BonfireFuelBurner& burner)
    : _burner(burner), _scrollView(panel.Require<engine::ui::ScrollView>()), _noItemsLabel(panel.Require("no-items")) {
    burner.OnFuelChanged.Subscribe(this, [this] {
        // Only the room in the fire is looked at again; the stack amounts stay as they were last
        // set.
        for (BonfireFuelItemElement* row : _fuelElements) row->SetFuel();
    });
}

void BonfireAddFuelElement::LoadFuelFromInventory() {
    _scrollView->Clear();
    _fuelElements.clear();
    for (const auto& stack : PlayerInventoryService::Instance->Items()) {
        if (!stack || !stack->Item || !stack->Item->Burnable) continue;
        auto* row = _scrollView->Add<BonfireFuelItemElement>(*stack->Item, stack->Amount, _burner);
        row->OnEmptied.Subscribe(this, [this, row] { RemoveRow(row); });
        _fuelElements.push_back(row);
    }
    _scrollView->SetDisplay(!_fuelElements.empty());
    _noItemsLabel->SetDisplay(_fuelElements.empty());
}

void BonfireAddFuelElement::RemoveRow(BonfireFuelItemElement* row) {
    // Dropped from the list first, so that a later fuel change does not reach a detached row.
    std::erase(_fuelElements, row);
    row->RemoveFromParent();
    // Loading again is what swaps the empty list for the "no-items" label.
    if (_fuelElements.empty()) LoadFuelFromInventory();
}

}  // namespace game
