#pragma once

#include <vector>

#include "engine/ui/ui.h"

namespace game {

class BonfireFuelBurner;
class Item;

/// The row of one burnable stack: how much of it fits into the fire, and the button that adds that much.
class BonfireFuelItemElement : public engine::ui::Element {
public:
    BonfireFuelItemElement(Item& item, int amount, BonfireFuelBurner& burner);

    /// The hero has none of the item left.
    engine::Event<> OnEmptied;

    /// Works out again how much fits.
    void SetFuel();

private:
    void SetAmount(int amount);
    void OnFuelClick();

    Item& _item;
    BonfireFuelBurner& _burner;
    int _amount = 0;
    int _amountToAdd = 0;
    Element* _fuelButton;
    engine::ui::Label *_inventoryLabel, *_toAddFuelCountLabel, *_addFuelText;
};

/// The list of everything in the inventory that burns.
class BonfireAddFuelElement : public engine::Object {
public:
    BonfireAddFuelElement(engine::ui::Element& panel, BonfireFuelBurner& burner);

    void LoadFuelFromInventory();

private:
    void RemoveRow(BonfireFuelItemElement* row);

    BonfireFuelBurner& _burner;
    engine::ui::ScrollView* _scrollView;
    engine::ui::Element* _noItemsLabel;
    std::vector<BonfireFuelItemElement*> _fuelElements;
};

}  // namespace game
