#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_controller_base.h"

namespace game {

class BonfireAddFuelElement;
class BonfireBonusVisual;
class EnhancementTreeSetter;
class Item;
class Navbar;
class SpendableSlot;
class TradableBase;
class ValuePickerElement;

/// The bonfire's window: lighting and feeding it, its burn rate and its heat bonuses. Its other panes hold the ash
/// tree and the sacrifice circle.
class BonfireUIController : public UIControllerBase {
public:
    BonfireUIController();
    ~BonfireUIController() override;
    void Describe(engine::Fields& fields) override;

    void ShowUiWindow() override;
    void HideUiWindow() override;

    /// What the unlit view counts.
    Item *wood = nullptr, *soul = nullptr;
    /// The currencies of the strip.
    std::vector<TradableBase*> spendables;
    engine::Handle<EnhancementTreeSetter> enhancementTreeSetter;

private:
    void Awake() override;
    void RegisterCallbacks() override;

    void InitBonuses();
    void BindReadings();
    void CheckFire(bool lit);
    void ShowLightingCost();
    void FireButtonClicked();
    void UpgradesButtonClicked();
    void BurnerOnHeatChanged(float heat);
    void UpdateSpendables();

    std::vector<BonfireBonusVisual*> _bonfireBonuses;
    std::vector<SpendableSlot*> _spendableSlots;
    std::unique_ptr<BonfireAddFuelElement> _fuelElement;
    std::unique_ptr<ValuePickerElement> _valuePickerElement;
    engine::ui::Element *_fireButton = nullptr, *_lockWindow = nullptr;
    Navbar* _navbar = nullptr;
};

}  // namespace game
