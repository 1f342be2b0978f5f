#pragma once

#include <optional>

#include "screens/progression/pets/merge_ui.h"
#include "screens/progression/pets/reroll_ui.h"
#include "screens/progression/pets/transform_ui.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class Navbar;

/// The breeder's window: the merge, reroll and transform tabs beside the list of pets or of skins.
class BreederUI : public UIControllerBase {
public:
    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;
    void HideUiWindow() override;

private:
    void Awake() override;
    void RegisterCallbacks() override;
    /// Any other key makes every tab inactive.
    void ActivateTab(std::string_view key);
    void OnNavItemSelected(const std::string& key);
    void ShowGems();

    BreederPricesScriptable* _prices = nullptr;
    Navbar* _navbar = nullptr;
    engine::ui::Element *_petCollection = nullptr, *_skinCollection = nullptr;
    PetSlotContainer* _petSlotContainer = nullptr;
    SkinSlotContainer* _skinSlotContainer = nullptr;
    engine::ui::Label* _moneyLabel = nullptr;
    std::optional<MergeUI> _mergeUI;
    std::optional<RerollUI> _rerollUI;
    std::optional<TransformUI> _transformUI;
};

}  // namespace game
