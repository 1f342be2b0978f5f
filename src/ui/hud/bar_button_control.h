#pragma once

#include "ports/hud.h"
#include "ui/hud/bar_buttons.h"
#include "ui/hud/view_buttons.h"

namespace game {

/// The windows that the bottom bar opens.
struct BarWindows {
    engine::Handle<UIControllerBase> inventory, talents, menu, map, gemShop, cards, alts;
};

/// The buttons and markers of one HUD layout, and the rules by which progress unlocks them.
class BarButtonControl : public engine::Object {
public:
    BarButtonControl(engine::ui::Element& root, const BarWindows& windows);

    void Update();
    void SceneLoaded();
    /// Shows what the bar of another layout showed.
    void TakeOver(const BarButtonControl& previous);

    void ActivateButton(BarButton button, bool active) { _buttons.at(button)->Activate(active); }
    void ShowNotification(BarButton button, bool show) { _buttons.at(button)->ShowNotification(show); }
    void ShowAutoHelper(bool show) { _autoHelper.Show(show); }
    void ShowMenuHelper(bool show) { _menuHelper.Show(show); }
    void ShowInventoryFull(bool show) { _inventoryFull.Show(show); }

private:
    /// It remembers what it was last told, so that one that the player has dismissed stays away.
    struct Marker {
        void Show(bool show);
        void TakeOver(const Marker& previous);

        engine::ui::Element* element;
        bool isShown = false;
    };

    void AddFixedButtons(engine::ui::Element& root, const BarWindows& windows);
    void SetGemShopButtons(engine::ui::Element& root, UIControllerBase* gemShop);

    Marker _autoHelper, _menuHelper, _inventoryFull;
    std::map<BarButton, std::unique_ptr<BarButtonBase>> _buttons;
    std::vector<std::unique_ptr<ButtonGemshopTab>> _bundleButtons;
    NewButtonDailyRewards _dailyButton;
    ButtonPatchNotes _patchNotesButton;
};

}  // namespace game
