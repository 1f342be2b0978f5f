/*
 * Connects the menu's buttons and switches to the services behind them, and draws their state from
 * the saved settings and flags. A click on a switch changes the setting first, then
 * `UpdateSwitchStates` redraws the whole set from the model, so the window keeps no copy that
 * could drift. Offline rates are drawn on opening and again when the offline service reports a
 * change. Two one-time rewards are guarded by saved flags that are raised before the goods are
 * handed out.
 */
#include "ui/windows/offline_progress_ui_controller.h"

#include "economy/trading/trader.h"
#include "engine/core/frame_time.h"
#include "engine/core/signal_bus.h"
#include "engine/scene/runtime.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "foundation/signals.h"
#include "foundation/util/string_extensions.h"
#include "online/links.h"
#include "online/login/account_info_popup.h"
#include "online/login/playfab_service.h"
#include "online/presence/net_player_cash_service.h"
#include "ports/gem_shop.h"
#include "progression/offline/offline_progress_service.h"
#include "ui/framework/rewards_ui.h"
#include "ui/hud/ui_controller.h"
#include "ui/windows/developer_console_window.h"
#include "ui/windows/offline_progress_popup.h"
#include "ui/windows/offline_rates_panel.h"

namespace game {
namespace {

// Looked up anew at each call, so no reference into the model is held between calls.
SettingsModel& Settings() {
    return PlayerDataStorageService::Instance->Model().Settings;
}

FlagsModel& Flags() {
    return PlayerDataStorageService::Instance->Model().Flags;
}

// Takes a reference into the model and flips it in place. The signal follows the flip, so a
// listener that reads the setting finds the new value.
void ToggleMute(bool& muted) {
    muted = !muted;
    engine::SignalBus::Instance->Fire<SettingUpdateSignal>();
}

}  // namespace

void OfflineProgressUIController::Describe(engine::Fields& fields) {
    fields.Required("hud", _hud);
    fields.Required("popup", _popup);
    fields.Required("redeemPopup", _redeemPopup);
    fields.Required("console", _console);
    fields.Required("discordBaitReward", _discordBaitReward);
    fields.Required("registrationReward", _registrationReward);
}

void OfflineProgressUIController::RegisterCallbacks() {
    using Self = OfflineProgressUIController;
    UIControllerBase::RegisterCallbacks();
    OfflineProgressService::Changed.Subscribe(this, &Self::UpdateRates);
    OfflineProgressService::OfflineGained.Subscribe(this, &Self::OnOfflineGained);
    Root->Require("Quit")->OnClick(this, &Self::QuitGame);
    Root->Require("Discord")->OnClick(this, &Self::Discord);
    // The shop is reached through a port that may have no instance; the button then does nothing.
    Root->Require("Shop")->OnClick(this, [] {
        if (IGemShop::Instance) IGemShop::Instance->ShowPane();
    });
    Root->Require("Redeem")->OnClick(this, [this] { _redeemPopup->ShowUiWindow(); });
    Root->Require("connected")->OnClick(this, &Self::OnAccountClicked);
    Root->Require("Flag")->OnClick(this, &Self::OnFlagClicked);
    RegisterSwitches();
    // A starting rate; `UpdateUI` replaces it with the player's choice.
    engine::Runtime::Instance->SetTargetFrameRate(30);
}

// Each switch gets a `flip` that changes one setting. The redraw must come after it, or the switch
// would show the old state.
void OfflineProgressUIController::RegisterSwitches() {
    const auto onSwitch = [this](const char* setting, auto flip) {
        SwitchOf(setting).OnClick(this, [this, flip] {
            flip();
            UpdateSwitchStates();
        });
    };
    onSwitch("SettingSoundFx", [] { ToggleMute(Settings().mutedFx); });
    onSwitch("SettingMusic", [] { ToggleMute(Settings().mutedSound); });
    onSwitch("Setting60Fps", [this] {
        Settings().fps60 = !Settings().fps60;
        ChangeFps();
    });
    // The service is handed the opposite of the saved value and is relied on to store it, since
    // the redraw that follows reads the setting again.
    onSwitch("SettingHideOtherPlayers",
             [] { NetPlayerCashService::Instance->SetHiddenOtherPlayers(!Settings().hiddenOtherPlayers); });
    onSwitch("SettingNewUI", [this] { _hud->ToggleNewUI(!_hud->UseNewUI()); });
}

engine::ui::Element& OfflineProgressUIController::SwitchOf(const char* setting) const {
    return *Root->Require(setting)->Require("Switch");
}

void OfflineProgressUIController::UpdateUI() {
    UpdateSwitchStates();
    ChangeFps();
}

// The two sound settings store "muted", so they set the "off" class directly, while the others
// store "on" and are negated: `mutedFx` true and `fps60` false both give "off".
void OfflineProgressUIController::UpdateSwitchStates() {
    SwitchOf("SettingSoundFx").EnableClass("off", Settings().mutedFx);
    SwitchOf("SettingMusic").EnableClass("off", Settings().mutedSound);
    SwitchOf("Setting60Fps").EnableClass("off", !Settings().fps60);
    SwitchOf("SettingHideOtherPlayers").EnableClass("off", !Settings().hiddenOtherPlayers);
    SwitchOf("SettingNewUI").EnableClass("off", !_hud->UseNewUI());
    Root->Require("Discord")->Require("Bait")->SetDisplay(!Flags().discordBaitedGems);
}

void OfflineProgressUIController::ChangeFps() {
    engine::Runtime::Instance->SetTargetFrameRate(Settings().fps60 ? 60 : 30);
}

// Coupons are hidden from anonymous players. The rates come last because `UpdateRates` draws
// nothing until the window counts as open.
void OfflineProgressUIController::ShowUiWindow() {
    const bool anonymous = PlayfabService::Instance->IsAnonymous;
    Root->Require("Redeem")->SetDisplay(!anonymous);
    const engine::ui::Element& account = *Root->Require("connected");
    // The HUD's mark on the menu leads here when the progress is not online, and this one on to the account window.
    account.Require("Notification")
        ->SetDisplay(anonymous || !PlayerDataStorageService::Instance->CloudWrites().IsOnline());
    account.Require("Bait")->SetDisplay(!Flags().registrationGemsReceived);
    UIControllerBase::ShowUiWindow();
    UpdateRates();
}

// Changes that arrive while the window is closed are dropped here; `ShowUiWindow` catches up by
// calling this again.
void OfflineProgressUIController::UpdateRates() {
    if (IsOpen()) DrawOfflineRates(*Root, OfflineProgressService::Instance->Data());
}

// Saves before asking, so the quit is judged with the latest save attempted. It is a request: a
// `WantsToQuit` subscriber such as `UnsavedQuitPopup` can hold it back.
void OfflineProgressUIController::QuitGame() {
    SavingService::Instance->SaveGame();
    engine::Runtime::Instance->RequestQuit();
}

void OfflineProgressUIController::Discord() {
    // `exchange` raises the flag and returns its old value, so the reward is paid on the first
    // click, while the chat opens on later ones too.
    if (!std::exchange(Flags().discordBaitedGems, true)) Trader::Add(_discordBaitReward.Goods(), true);
    UpdateSwitchStates();
    links::OpenChat();
}

void OfflineProgressUIController::OnAccountClicked() {
    AccountInfoPopup::Instance->SetRegistrationGemsReceived(Flags().registrationGemsReceived);
    AccountInfoPopup::Instance->ShowUiWindow();
}

// A repeated call returns at the flag, so the gems are paid once. The account window is told at
// the end because it may be open already.
void OfflineProgressUIController::RegistrationGems() {
    if (std::exchange(Flags().registrationGemsReceived, true)) return;
    Trader::Add(_registrationReward.Goods(), true);
    RewardsUI::Instance->Show(_registrationReward.Goods());
    AccountInfoPopup::Instance->SetRegistrationGemsReceived(true);
}

// Opens the console after seven taps within three seconds, in debug runs. The time runs from the
// first tap and is not extended: with a first tap at 10.0 the deadline is 13.0, so a seventh at
// 12.5 succeeds, while a tap at 13.0 starts a new run as number one.
void OfflineProgressUIController::OnFlagClicked() {
    constexpr int TapsNeeded = 7;
    constexpr double SecondsAllowed = 3;
    if (!engine::Runtime::Instance->IsDebug()) return;
    if (engine::Time::Now() >= _flagDeadline) {
        _flagDeadline = engine::Time::Now() + SecondsAllowed;
        _flagClicks = 0;
    }
    if (++_flagClicks < TapsNeeded) return;
    // Without this reset, the next tap before the deadline would open the console again.
    _flagClicks = 0;
    _console->ShowUiWindow();
}

void OfflineProgressUIController::OnOfflineGained(const OfflineGain& gain) {
    _popup->Show(StringExtensions::ToDurationWords(gain.time), gain);
}

}  // namespace game
