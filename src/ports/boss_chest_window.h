#pragma once

namespace game {

class BossChest;
class TradableBase;

/// What a boss chest tells its window, the `IWindow` that offers to open it once, 5 times or 50 times.
class IBossChestWindow {
public:
    virtual ~IBossChestWindow() = default;
    /// `key` is what one opening costs; null for a free chest.
    virtual void SetChest(BossChest& chest, TradableBase* key) = 0;
    virtual void EnableBulk(bool unlocked) = 0;
};

}  // namespace game
