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
    /// An unlocked recipe was tapped, in any crafting or cooking window.
    static inline engine::Event<const Recipe&, const CraftRecipeSlot&> OnRecipeChanged;

    explicit CraftRecipeSlot(const Recipe& recipe);

    const std::string& FirstItemGuid() const;
    void UpdateVisuals();

private:
    const Recipe& _recipe;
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
    static constexpr char Fill100[] = "slider-fill-100";

    void InitializeUI();
    void CraftRecipeSlotOnOnRecipeChanged(const Recipe& recipe, const CraftRecipeSlot& slot);
    void Choose(const Recipe* recipe, const CraftRecipeSlot* focus);
    void UpdateGUI();
    void TryCraft();
    void Repair();

    std::shared_ptr<IState> _craftState;
    std::optional<ItemFullPanel> _itemFullPanel;
    std::vector<CraftRecipeSlot*> _slots;
    const Recipe* _currentRecipe = nullptr;
};

}  // namespace game
