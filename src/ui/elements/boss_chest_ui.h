#pragma once

#include "ui/framework/ui_controller_base.h"

namespace game {

class BossChest;
class TradableBase;

/// A boss chest's window, which offers to open it once, 5 times or 50 times.
class BossChestUi : public UIControllerBase {
public:
    void Validate(engine::Problems& problems) override;

    /// `key` is what one opening costs; null for a free chest.
    void SetChest(BossChest& chest, TradableBase* key);
    void EnableBulk(bool unlocked);
    void ShowUiWindow() override;

private:
    void Awake() override;
    void ShowKeys();
    void ShowFree();

    engine::Handle<BossChest> _parent;
    TradableBase* _key = nullptr;
};

}  // namespace game
