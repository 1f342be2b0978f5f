#pragma once

#include <optional>
#include <vector>

#include "ports/crafting_screen.h"
#include "screens/items/item_full_panel.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class Recipe;
class RecipiePage;
class ShopSlotBlocker;

/// One recipe of a page, covered until it is unlocked.
class CraftRecipeSlot : public engine::ui::Element {
public:
    explicit CraftRecipeSlot(const Recipe& recipe);

    const Recipe& HeldRecipe;
    ShopSlotBlocker& Blocker() const { return *_blocker; }

private:
    ShopSlotBlocker* _blocker;
};

/// The smith's and the cook's window, in which a recipe is chosen and made at once.
class CraftUIController : public UIControllerBase, public ICraftingScreen {
public:
    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;
    void HideUiWindow() override;

    engine::ui::Element* RootElement() const override { return Root; }
    std::string SelectedItem() const override;
    engine::ui::Element* GetSlotByResultGuid(const std::string& itemGuid) const override;

    std::vector<RecipiePage*> pages;
    bool isCooking = false;

private:
    void InitializeUI();
    void Choose(const CraftRecipeSlot* slot);
    void UpdateGUI();
    void TryCraft();
    void Repair();

    std::shared_ptr<IState> _craftState;
    std::optional<ItemFullPanel> _itemFullPanel;
    std::vector<CraftRecipeSlot*> _slots;
    const Recipe* _currentRecipe = nullptr;
};

}  // namespace game
