/*
 * Runs the HUD over two UI documents, of which one is active at a time. `CustomAwake` finds the
 * windows, builds the chosen layout and then subscribes to the services; `SwitchUI` looks up the
 * elements and rebuilds the bars and buttons when the layout changes. Until `Loaded` sets
 * `_isLoaded`, `Update` does nothing and a switch carries nothing over. From then on each update
 * judges the warnings about saves and lost players, and some events force the cloud warning to be
 * set afresh.
 */
#include "ui/hud/ui_controller.h"

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_service.h"
#include "engine/core/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_document.h"
#include "foundation/config/configs.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scene_names.h"
#include "online/login/account_info_popup.h"
#include "online/login/playfab_service.h"
#include "online/presence/photon_service.h"
#include "ports/backend_account.h"
#include "progression/heroes/alternative_characters_service.h"
#include "screens/items/gem_shop/gem_shop_ui.h"
#include "screens/items/inventory/item_management_ui.h"
#include "screens/progression/collection/cards_ui.h"
#include "screens/progression/heroes/alts_ui.h"
#include "screens/progression/talents/talents_ui.h"
#include "ui/hud/buff_watch_ui.h"
#include "ui/windows/map_ui.h"
#include "ui/windows/offline_progress_ui_controller.h"

namespace game {
namespace {

/// From here on a guest has enough to lose to be warned.
constexpr char Bog[] = "1.6";

// Throws if the scene lacks the window, so no null pointer gets into `_windows`.
template <class Window>
UIControllerBase* Find() {
    auto* window = engine::World::FindFirst<Window>();
    if (!window) throw engine::ContentError("The HUD's scene has no " + SimpleTypeName(typeid(Window)));
    return window;
}

}  // namespace

void UIController::Describe(engine::Fields& fields) {
    fields.Required("oldUIDocument", _oldUIDocument);
    fields.Required("newUIDocument", _newUIDocument);
}

void UIController::CustomAwake() {
    _windows = {.inventory = Find<ItemManagementUI>(),
                .talents = Find<TalentsUi>(),
                .menu = Find<OfflineProgressUIController>(),
                .map = Find<MapUi>(),
                .gemShop = Find<GemShopUi>(),
                .cards = Find<CardsUI>(),
                .alts = Find<AltsUI>()};
    _useNewUI = engine::Preferences::GetInt("UseNewUI") == 1;  // The layout the player chose last time.
    // Comes after `_windows` and `_useNewUI`, which it reads, and before the subscriptions, whose
    // handlers use the elements it finds.
    SwitchUI();
    PlayerDataStorageService::Instance->Loaded.Subscribe(this, &UIController::Loaded);
    CurrencyService::OnChange.Subscribe(this, &UIController::OnCurrencyChanged);
    engine::World::SceneLoaded.Subscribe(this, &UIController::OnSceneLoaded);
    AlternativeCharactersService::Instance->OnRenameSuccess.Subscribe(this, &UIController::ShowName);
    if (IBackendAccount::Instance)
        IBackendAccount::Instance->OnAnonymousChecked.Subscribe(this, [this] { CheckClouded(true); });
}

void UIController::ToggleNewUI(bool useNewUI) {
    // Asking for the layout already shown rebuilds nothing, though the choice is still stored.
    if (std::exchange(_useNewUI, useNewUI) != useNewUI) SwitchUI();
    engine::Preferences::SetInt("UseNewUI", useNewUI ? 1 : 0);
    engine::Preferences::Save();
}

// Both documents must hold the elements required here under the same names, since one lookup
// serves either layout.
void UIController::SwitchUI() {
    _oldUIDocument->GetObject().SetActive(!_useNewUI);
    _newUIDocument->GetObject().SetActive(_useNewUI);
    _root = (_useNewUI ? _newUIDocument : _oldUIDocument)->Root();
    RequireComponent<BuffWatchUI>().Init(*_root);
    _noCloud = _root->Require("no-cloud-saves");
    _noCloud->OnClick(this, &UIController::OnClickNoCloud);
    _noCloudReason = _noCloud->Require<engine::ui::Label>("no-cloud-reason");
    _notSaved = _root->Require("not-saved");
    _othersLost = _root->Require("others-lost");

    // The former label, bars and buttons stay at hand until the end of the method, so that what
    // they show can be copied. On the first call they are null, but `_isLoaded` is still false
    // then, so the method returns before it reads them.
    const auto* oldName = std::exchange(_playerName, _root->Require("PlayerInfo")->Require<engine::ui::Label>("Name"));
    const auto oldBars = std::exchange(_characterHud, std::make_unique<CharacterHUD>(*_root));
    const auto oldButtons = std::exchange(_buttonControl, std::make_unique<BarButtonControl>(*_root, _windows));
    if (!_isLoaded) return;
    _playerName->SetText(oldName->Text());
    _characterHud->TakeOver(*oldBars);
    _buttonControl->TakeOver(*oldButtons);
    // Forced, because `_noCloud` is now an element of the other layout, while `_clouded` still
    // tells what the former one showed.
    CheckClouded(true);
}

void UIController::Update() {
    if (!_isLoaded) return;
    _root->EnableClass("window-open", UIControllerBase::IsAnyOpen());
    _buttonControl->Update();
    CheckClouded(false);
    ShowWriteProblem();
    _othersLost->SetDisplay(PhotonService::Instance && PhotonService::Instance->LostTheOthers());
}

void UIController::Loaded() {
    CheckClouded(true);
    _isLoaded = true;
    ShowName();
    // The time away is judged before the HUD hears of the load, so its mark would be written over here.
    if (PlayerDataStorageService::Instance->Model().Meta.timeCheater) SetCheater();
}

void UIController::ShowName() {
    _playerName->SetText(PlayerDataStorageService::Instance->CurrentHero().Name);
}

// The cast gives null for a tradable that is not a currency; those and the other currencies are
// ignored. Talents are marked while a talent point is left.
void UIController::OnCurrencyChanged(TradableBase* tradable) {
    const auto* currency = dynamic_cast<Currency*>(tradable);
    if (!currency || currency->currencyName != CurrencyType::TalentPoint) return;
    ShowNotification(BarButton::Talents, CurrencyService::Instance->Get(*currency) > 0);
}

void UIController::OnSceneLoaded(const std::string& scene) {
    if (!scenes::IsStartUp(scene)) _buttonControl->SceneLoaded();
    if (scene == Bog) CheckClouded(true);
}

void UIController::CheckClouded(bool force) {
    const PlayfabService& account = *PlayfabService::Instance;
    const PlayerDataStorageService& storage = *PlayerDataStorageService::Instance;
    // A save that did not go online is news at once, wherever the hero is; but a cause that the device's own pill
    // names already, as the full disk under the game's own server, is said once.
    const SaveProblem* cloud = CloudWriteProblem(storage.Problems());
    const bool behind = cloud && cloud->cause != storage.WriteProblem();
    _noCloudReason->SetText(SaveProblemText(behind ? *cloud : SaveProblem{SaveProblem::Kind::NotOnline, "", ""}));
    if (!behind && !MainHeroHasVisited(Bog)) return _noCloud->SetDisplay(false);
    const bool clouded = !account.IsAnonymous && !behind;
    // The exchange stands first so that `_clouded` is updated whenever this line is reached. The
    // pill's own state is compared too, as the return above can hide it without touching
    // `_clouded`. Say a failed online save shows the pill with `_clouded` false, and the problem
    // ends before the scene is visited: the pill is hidden. At the next failure `clouded` is false
    // again, yet the pill is not displayed, so the method goes on and shows it.
    if (std::exchange(_clouded, clouded) == clouded && !force && _noCloud->IsDisplayed() != clouded) return;
    ShowNotification(BarButton::Menu, !clouded);
    _noCloud->SetDisplay(!clouded);
}

// An empty string stands for no problem and hides the pill; the reason is filled in only when
// there is one.
void UIController::ShowWriteProblem() {
    const std::string& problem = PlayerDataStorageService::Instance->WriteProblem();
    _notSaved->SetDisplay(!problem.empty());
    if (!problem.empty()) {
        _notSaved->Require<engine::ui::Label>("not-saved-reason")
            ->SetText(SaveProblemText({SaveProblem::Kind::NotWritten, "", problem}));
    }
}

void UIController::OnClickNoCloud() {
    AccountInfoPopup::Instance->ShowUiWindow();
}

}  // namespace game
