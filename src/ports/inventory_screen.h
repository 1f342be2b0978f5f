#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/published.h"

namespace engine::ui {
class Element;
}

namespace game {

class Item;
class IWindow;
class VendorController;
class VendorShopList;
struct VendorItem;
class IItemGrid;
struct ItemDetail;
enum class EquipmentType;

/// The inventory window, with its grids, its equipment slots and its shop and stash pages.
class IInventoryScreen : public engine::Published<IInventoryScreen> {
public:
    virtual ~IInventoryScreen() = default;

    virtual IWindow& Window() = 0;
    /// Shows the page of that name, such as "Shop" or "Stash".
    virtual void ShowModal(const std::string& page) = 0;
    /// Fills the shop page with that vendor's offers.
    virtual void FillCraftWindow(const VendorShopList& list, VendorController& vendor) = 0;
    virtual void ClearCraftWindow() = 0;
    virtual void SetStock(const VendorItem& offer, int stock) = 0;
    /// Turns the inventory grid to its first page.
    virtual void ShowFirstTab() = 0;

    // What the tutorial reads and points at. Each answers null when there is no such thing.
    using ItemTest = std::function<bool(const Item&)>;
    virtual engine::ui::Element* RootElement() const = 0;
    /// The item whose description is showing.
    virtual Item* SelectedItem() const = 0;
    /// The first slot of the inventory grid, or of the worn gear, whose item passes the test.
    virtual engine::ui::Element* FindInventorySlot(const ItemTest& test) const = 0;
    virtual engine::ui::Element* FindEquipmentSlot(const ItemTest& test) const = 0;
    virtual engine::ui::Element* GetShopItem(const std::string& itemGuid) const = 0;

    virtual IItemGrid* InventoryGrid() = 0;
    virtual IItemGrid* StashGrid() = 0;
    virtual void ClearSelection() = 0;
    virtual void ClearEquipment() = 0;
    /// Null empties the slot.
    virtual void SetEquipment(EquipmentType type, std::shared_ptr<ItemDetail> stack) = 0;
    /// Shows how many stacks wait for room; nothing for 0.
    virtual void HaveUnclaimedItems(int count) = 0;
};

}  // namespace game
