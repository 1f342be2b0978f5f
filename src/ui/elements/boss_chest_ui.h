#pragma once

#include "ports/boss_chest_window.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class BossChest;
class TradableBase;

/// A boss chest's window, which offers to open it once, 5 times or 50 times.
class BossChestUi : public UIControllerBase, public IBossChestWindow {
public:
    void Validate(engine::Problems& problems) override;

    void SetChest(BossChest& chest, TradableBase* key) override;
    void EnableBulk(bool unlocked) override;
    void ShowUiWindow() override;

private:
    void Awake() override;
    void ShowKeys();
    void ShowFree();

    engine::Handle<BossChest> _parent;
    TradableBase* _key = nullptr;
};

}  // namespace game
