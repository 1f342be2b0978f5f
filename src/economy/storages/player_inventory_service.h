#pragma once

#include "economy/storages/base_storage_service.h"
#include "engine/core/published.h"

namespace game {

/// The current hero's inventory. Grants that do not fit wait in a temporary storage, each as a stack of its own, and
/// return together once there is a free slot for each, or as far as they fit when there are more than the hero has
/// open.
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
    void ReturnOverflow();
    void ShowUnclaimedCount() const;

    int _overflowHolds = 0;
};

}  // namespace game
