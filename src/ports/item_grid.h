#pragma once

#include <memory>
#include <vector>

namespace game {

struct ItemDetail;

/// The grid of slots that shows a storage.
class IItemGrid {
public:
    virtual ~IItemGrid() = default;

    virtual void CreateSlots(int openSlots, int totalSlots) = 0;
    virtual void EnableSlots(int count) = 0;
    virtual void LoadState(const std::vector<std::shared_ptr<ItemDetail>>& slots) = 0;
    /// Null empties the slot.
    virtual void SetItem(int index, std::shared_ptr<ItemDetail> stack) = 0;
    virtual void UpdateUI() = 0;
};

}  // namespace game
