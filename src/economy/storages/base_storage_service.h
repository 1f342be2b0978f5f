#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/trading/tradable_base.h"
#include "engine/core/event.h"
#include "engine/core/service.h"

namespace game {

class IItemGrid;
struct ItemDetail;
class PlayerDataStorageService;

/// A fixed row of slots in the save, of which the first are open and more can be bought. It keeps its grid in step.
class BaseStorageService : public engine::Service {
public:
    using Stack = std::shared_ptr<ItemDetail>;
    using Stacks = std::vector<Stack>;

    /// With the item, and whether it was added.
    engine::Event<TradableBase*, bool> Changed;

    /// How many are open from the start, and how many there are.
    int Slots() const { return _slots; }
    int MaxSlots() const { return _maxSlots; }
    virtual int& BoughtSlots() const = 0;
    int OpenSlots() const;
    int FreeSlots() const;
    void AddSlots(int count);

    /// Every slot, null where it is empty.
    Stacks& Items() const;
    /// The slot of that very stack, or -1.
    int IndexOf(const ItemDetail* stack) const;
    int Count(const Item* item) const;
    int Count(const std::string& guid) const;
    bool CanHold(const Stacks& stacks) const;
    /// How many of them need a slot of their own: those whose item is not stackable or not held yet.
    int SlotsNeeded(const Stacks& stacks) const;

    /// Merges into a held stack, or keeps the object it is given: pass a copy of an asset's stack.
    virtual bool Add(Stack stack);
    bool Remove(Item* item, int count);
    /// Removes nothing when any of them is short.
    bool TryRemoveMany(const Stacks& stacks);
    bool RemoveAtPosition(int index);
    /// Into an empty slot only, without merging.
    bool AddToPosition(Stack stack, int index);
    void Clear();

    /// Rebuilds the grid from the slots. A grid that is made after the load calls it.
    void RefreshGrid() const;

protected:
    BaseStorageService(PlayerDataStorageService& storage, int slots, int maxSlots);

    virtual Stacks& CashItems() const = 0;
    /// Null while there is no screen.
    virtual IItemGrid* Controller() const = 0;
    virtual void LoadDetails() {}

    PlayerDataStorageService& _storage;

private:
    void Load();
    /// Moves the stacks that lie past the last slot into empty ones, or right after the last.
    void PullInStrays();
    void SetSlot(int index, Stack stack);
    bool IsSlot(int index) const;

    int _slots, _maxSlots;
};

}  // namespace game
