#pragma once

#include "economy/storages/base_storage_service.h"
#include "engine/core/published.h"

namespace game {

/// The current hero's inventory. Grants that do not fit wait in a temporary storage, and return together once they do,
/// or as far as they fit when they need more slots than the hero has open.
class PlayerInventoryService : public BaseStorageService, public engine::Published<PlayerInventoryService> {
public:
    /// Keeps waiting stacks out while it lives, so that a move of several steps finds the slot it emptied still free.
    class OverflowHold {
    public:
        explicit OverflowHold(PlayerInventoryService& inventory);
        OverflowHold(const OverflowHold&) = delete;
        ~OverflowHold();

    private:
        PlayerInventoryService& _inventory;
    };

    explicit PlayerInventoryService(PlayerDataStorageService& storage);

    int& BoughtSlots() const override;
    bool Add(Stack stack) override;
    /// Never refuses: what does not fit goes to the temporary storage.
    void ForceAdd(Stack stack);
    Stacks& TempStorageItems() const;
    /// Lights the inventory button while the hero carries something for an empty equipment slot.
    void CheckEquipmentNotification() const;

private:
    Stacks& CashItems() const override;
    IItemGrid* Controller() const override;
    void LoadDetails() override;
    void HandleChanged(TradableBase* item, bool added);
    /// Puts a stack in the temporary storage, onto a waiting stack of the same item where it stacks.
    void Wait(Stack stack);
    void ReturnOverflow();
    void ShowUnclaimedCount() const;

    int _overflowHolds = 0;
};

}  // namespace game
