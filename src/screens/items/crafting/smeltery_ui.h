#pragma once

#include <optional>
#include <vector>

#include "ports/smeltery_screen.h"
#include "screens/items/crafting/smeltery_item_info.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class CustomSlider;
class Item;
class Recipe;
class SmelteryRecipeSlot;

/// A window whose recipes take time to make.
class ProductionUI : public UIControllerBase {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<Recipe*> recipes;
};

/// The smeltery's window: queues runs of a recipe, follows them, collects or cancels them, and spends fuel to skip
/// time.
class SmelteryUI : public ProductionUI, public ISmelteryScreen {
public:
    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;
    void HideUiWindow() override;
    engine::ui::Element* RootElement() const override { return Root; }

    Item* fuel = nullptr;
    float minutesPerFuel = 0;

private:
    void RegisterCallbacks() override;
    void Update() override;

    void InitializeUI();
    void Select(SmelteryRecipeSlot& slot);
    void CheckAvailableMats();
    void UpdateItemInfoVisuals();
    void UpdateControlsVisuals();
    void UpdateFuelUi();
    int Runs() const;

    void CraftButtonClicked();
    void CollectButtonClicked();
    void CancelButtonClicked();
    void UpgradesButtonClicked();
    void AddTimeClicked();

    std::shared_ptr<IState> _forgeState;
    std::vector<SmelteryRecipeSlot*> _slots;
    CustomSlider* _slider = nullptr;
    /// Null while the window is closed.
    SmelteryRecipeSlot* _currentSlot = nullptr;
    std::optional<SmelteryItemInfo> _smelteryItemInfo;
    bool _canSmelt = false;
};

}  // namespace game
