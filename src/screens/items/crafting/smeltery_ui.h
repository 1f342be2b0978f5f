#pragma once

#include <vector>

#include "ports/smeltery_screen.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class CustomSlider;
class Item;
class Recipe;
class SmelteryRecipeSlot;

/// The smeltery's window: queues runs of a recipe, follows them, collects or cancels them, and spends fuel to skip
/// time.
class SmelteryUI : public UIControllerBase, public ISmelteryScreen {
public:
    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;
    void HideUiWindow() override;
    engine::ui::Element* RootElement() const override { return Root; }

    std::vector<Recipe*> recipes;
    Item* fuel = nullptr;
    float minutesPerFuel = 0;

private:
    void RegisterCallbacks() override;
    void Update() override;

    void Select(const Recipe& recipe);
    void CheckAvailableMats();
    void UpdateItemInfoVisuals();
    void UpdateControlsVisuals();
    void UpdateFuelUi();
    void AddTimeClicked();
    int Runs() const;

    std::shared_ptr<IState> _forgeState;
    std::vector<SmelteryRecipeSlot*> _slots;
    CustomSlider* _slider = nullptr;
    /// Null while the window is closed.
    const Recipe* _currentRecipe = nullptr;
    bool _canSmelt = false;
};

}  // namespace game
