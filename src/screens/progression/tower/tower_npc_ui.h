/*
 * Declares the tower window, which presenters fill through its public methods and which reports a
 * collect click through an event. The element pointers and the two optional helpers are empty
 * until Awake, and the config pointer until the first SetUpgrades, so the order of calls matters.
 */
#pragma once

#include <optional>
#include <string>

#include "ports/tower_screen.h"
#include "screens/progression/tower/essence_progress_bar.h"
#include "screens/progression/tower/tower_upgrade_visual.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class TowerFloorVisual;
class TowerUpgradesScriptable;
class TradableBase;
struct MarketLot;

/// The tower keeper's window: floors, upgrades and the essence store. The tower's presenters fill it.
class TowerNpcUI : public UIControllerBase, public ITowerScreen, public engine::Published<TowerNpcUI> {
public:
    using engine::Published<TowerNpcUI>::Instance;

    // Raised by the collect button; the window itself collects nothing and leaves that to the
    // subscriber.
    engine::Event<> OnCollectClicked;

    IWindow& Window() override { return *this; }
    void ShowUiWindow() override;

    void SetUpgrades(TowerUpgradesScriptable& config);
    /// The largest int means that none is coming.
    void SetNextEssenece(int milliseconds);
    // Dereferences the optional bar, so it may be called only after Awake.
    void SetEssence(int current, int maximum, int rate) { _essenceProgressBar->Set(current, maximum, rate); }
    void ClearFloors() { _floorsContainer->Clear(); }
    void AddFloorVisual(const engine::ui::Ref<TowerFloorVisual>& floor);

private:
    void Awake() override;
    void RegisterCallbacks() override;

    void UpgradeClicked(const std::string& id);
    void TryBuyUpgrade(const std::string& id);
    void FocusUpgrade(const std::string& id);
    void SetLotToUpgradeInfo(const MarketLot& lot);
    // Can be const and still return a lot that may be changed, because the lots belong to the
    // config and not to the window.
    MarketLot& LotOf(const std::string& id) const;
    void OnEntranceTicketsChanged(int tickets);
    void OnCurrencyChanged(TradableBase* tradable);
    void ShowEssenceHeld();
    void OnGeometryChangedEvent();

    engine::ui::ScrollView* _floorsContainer = nullptr;
    engine::ui::Element* _upgradesContainer = nullptr;
    std::optional<TowerUpgradeInfo> _upgradeInfo;
    std::optional<EssenceProgressBar> _essenceProgressBar;
    engine::ui::Label* _entranceTicketsLabel = nullptr;
    engine::ui::Label* _essenceAmountLabel = nullptr;
    engine::ui::Label* _nextEssenceLabel = nullptr;
    // Not owned. TryBuyUpgrade and SetUpgrades write the tiers of its lots.
    TowerUpgradesScriptable* _config = nullptr;
};

}  // namespace game
