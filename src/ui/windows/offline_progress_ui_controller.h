#pragma once

#include "economy/trading/market_lot.h"
#include "foundation/scenes/preseter.h"
#include "ports/menu_window.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class DeveloperConsoleWindow;
class OfflineProgressPopup;
class UIController;
struct OfflineGain;

/// The menu: offline rates, settings, and the ways to the account, the gem shop, coupons and the community. It also
/// hands finished offline calculations to their pop-up.
class OfflineProgressUIController : public UIControllerBase, public IPreseter, public IMenuWindow {
public:
    void Describe(engine::Fields& fields) override;
    void CustomAwake() override { Awake(); }
    void ShowUiWindow() override;
    void UpdateUI() override;
    void RegistrationGems() override;

private:
    void RegisterCallbacks() override;
    void RegisterSwitches();
    engine::ui::Element& SwitchOf(const char* setting) const;
    void UpdateSwitchStates();
    void UpdateRates();
    void ChangeFps();
    void QuitGame();
    void Discord();
    void OnAccountClicked();
    void OnFlagClicked();
    void OnOfflineGained(const OfflineGain& gain);

    engine::Handle<UIController> _hud;
    engine::Handle<OfflineProgressPopup> _popup;
    engine::Handle<UIControllerBase> _redeemPopup;
    engine::Handle<DeveloperConsoleWindow> _console;
    MarketLot _discordBaitReward, _registrationReward;
    int _flagClicks = 0;
    /// When the present run of taps on the flag stops counting.
    double _flagDeadline = 0;
};

}  // namespace game
