#pragma once

#include <memory>

#include "engine/ui/ui.h"

namespace game {

class BaseStorageService;
class ItemManagementUI;
struct ItemDetail;
enum class EquipmentType;

/// Shows one stack of a storage or of the equipment, which still owns it. Pressing it starts a tap or a drag.
class ItemSlot : public engine::ui::Element {
public:
    using Stack = std::shared_ptr<ItemDetail>;

    const Stack& CurrentItem() const { return _currentItem; }
    /// Null empties it.
    void HoldItem(Stack stack);
    void DropItem() { HoldItem(nullptr); }
    /// Draws the stack again, or nothing while it is being dragged.
    void UpdateSlotVisual(bool lifted = false);

    /// Whether a tap or a drag may start here.
    virtual bool CanPickUp() const { return true; }
    /// Any slot can hold nothing.
    bool CanHold(const ItemDetail* stack) const { return !stack || Accepts(*stack); }
    /// These two change what lies behind the slot, whose service then redraws it.
    virtual bool AddToData(Stack stack) = 0;
    virtual void RemoveFromData() = 0;

protected:
    ItemSlot(ItemManagementUI& window, std::string_view classes);
    virtual bool Accepts(const ItemDetail& stack) const = 0;

private:
    Stack _currentItem;
    Element* _icon;
    engine::ui::Label *_count, *_tier;
};

/// Where one kind of gear is worn. It takes the name and the placeholder of the layout element that it stands for.
class EquipmentSlot : public ItemSlot {
public:
    EquipmentSlot(ItemManagementUI& window, Element& source);

    bool AddToData(Stack stack) override;
    void RemoveFromData() override;

    const EquipmentType Type;

private:
    bool Accepts(const ItemDetail& stack) const override;
};

/// A cell of a grid. It is enabled once the storage has opened it, and locked while the window's mode has no use for
/// it.
class StorageSlot : public ItemSlot {
public:
    StorageSlot(ItemManagementUI& window, BaseStorageService& storage, int index);

    bool AddToData(Stack stack) override;
    void RemoveFromData() override;
    void SetOpened(bool opened) { EnableClass("slot-enabled", opened); }
    void SetLocked(bool locked) { EnableClass("slot-locked", locked); }
    int Index() const { return _index; }

protected:
    bool IsUsable() const { return HasClass("slot-enabled") && !HasClass("slot-locked"); }

private:
    bool Accepts(const ItemDetail&) const override { return IsUsable(); }

    BaseStorageService& _storage;
    int _index;
};

class InventorySlot : public StorageSlot {
public:
    InventorySlot(ItemManagementUI& window, int index);
    bool CanPickUp() const override { return IsUsable(); }
};

class StashSlot : public StorageSlot {
public:
    StashSlot(ItemManagementUI& window, int index);
};

}  // namespace game
