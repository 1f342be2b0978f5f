/*
 * Drives a circle of offerings, one of which is selected at a time. Awake pairs each layout item
 * with its lot; Start needs those pairs to mark the unlocked items and to choose the first
 * selection. Select moves one shared marker to the item and fills the info panel. After a purchase
 * the marks are renewed and the lot is selected again.
 */
#include "screens/progression/bonfire/sacrifice_ui.h"

#include <algorithm>

#include "economy/currencies/currency_service.h"
#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "engine/assets/resources.h"
#include "screens/progression/talents/talent_info_panel.h"
#include "ui/elements/navbar.h"

namespace game {
namespace {

using engine::ui::Element;

constexpr std::string_view PaneKey = "sacrifice";

}  // namespace

SacrificeUI::SacrificeUI() = default;
SacrificeUI::~SacrificeUI() = default;

void SacrificeUI::Awake() {
    const Element* root = RequireComponent<engine::ui::UIDocument>().Root();
    const Element* panel = root->Require(engine::ui::ByKey(PaneKey, "nav-panel"));
    _talentInfoPanel = std::make_unique<TalentInfoPanel>(*panel->Require("info-panel"), *this);

    const Element* circle = panel->Require("circle");
    _selection = circle->Require("selection");
    // Each end of the animation starts it anew, so the marker keeps pulsing until PlayMarker finds
    // it hidden.
    _selection->OnTransitionEnd(this, &SacrificeUI::PlayMarker);
    for (Element* item : circle->QAll(engine::ui::ByClass("sacrifice-item"))) {
        const auto* lot = &engine::Resources::Require<MarketLotScriptableObject>(item->Data("data-lot"));
        item->Require("icon")->SetImage(lot->acquiarable->GetSprite());
        item->OnClick(this, [this, lot] { Select(*lot); });
        _enhancements.push_back({item, lot});
    }

    // What the player can pay changes long after the scene has started.
    root->Require<Navbar>()->OnNavItemSelected.Subscribe(this, [this](const std::string& pane) {
        // Selecting the same lot again renews the panel and restarts the marker, whose loop stops
        // while the pane is hidden.
        if (pane == PaneKey && _selected) Select(*_selected);
    });
    // Subscribed in the panel's name, because the panel is the object that the callback uses.
    CurrencyService::OnChange.Subscribe(_talentInfoPanel.get(), [this] { _talentInfoPanel->UpdateBuyable(); });
}

void SacrificeUI::Start() {
    SetUnlockStatus();
    const auto open =
        std::ranges::find_if(_enhancements, [](const Offering& each) { return Trader::CheckPrerequisites(*each.lot); });
    // Takes the first offering whose prerequisites are met, or else the very first. The circle
    // must hold at least one, or at() throws.
    Select(*(open != _enhancements.end() ? *open : _enhancements.at(0)).lot);
}

void SacrificeUI::SetUnlockStatus() {
    for (const auto& [element, lot] : _enhancements) element->EnableClass("unlocked", Trader::CheckPrerequisites(*lot));
}

void SacrificeUI::Select(const MarketLotScriptableObject& lot) {
    _selected = &lot;
    if (const auto item = std::ranges::find(_enhancements, &lot, &Offering::lot); item != _enhancements.end()) {
        // There is a single marker, so appending it here also takes it away from the item that had
        // it.
        item->element->Require("icon")->Parent()->Append(_selection);
        PlayMarker();
    }
    _talentInfoPanel->SetItem(lot, LevelOf(lot), true, 0);
    _talentInfoPanel->UpdateBuyable();
}

void SacrificeUI::PlayMarker() {
    if (_selection->Parent()->IsShown()) _selection->ReplayClass("selection-animation");
}

void SacrificeUI::Buy(const MarketLotScriptableObject& lot) {
    if (!BuyNextLevel(lot)) return;
    // A new level can meet the prerequisites of other lots, so all the marks are tested again, not
    // just this one.
    SetUnlockStatus();
    Select(lot);
}

}  // namespace game
