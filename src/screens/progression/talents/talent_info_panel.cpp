/*
 * Fills the detail box for one lot and passes clicks on its button to the shop. SetItem decides
 * what shows: the bonuses, then either the buy button or the maxed button with its reason, then
 * the price. It leaves the button's enabled state alone, so UpdateBuyable has to follow it, and
 * again when the player's funds change. In EnhancementTreeUI a purchase ends in a new SetItem with
 * the raised level.
 */
#include "screens/progression/talents/talent_info_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "foundation/util/string_extensions.h"
#include "screens/progression/talents/enhancement_shop.h"
#include "ui/framework/ui_controller_base.h"

namespace game {
namespace {

using engine::ui::Element;
using engine::ui::Image;
using engine::ui::Label;

// The maximum tier of a lot that can be bought without end.
constexpr int NoMaximum = -1;

/// Why a lot that is not open is locked.
std::string LockHint(const MarketLotScriptableObject& lot) {
    const auto isOwned = [](const MarketLotScriptableObject* other) { return LevelOf(*other) > 0; };
    // Comes first, because a list of talents to max out would mislead a player whose path is
    // already closed.
    if (std::ranges::any_of(lot.BlockingLots, isOwned)) return "You have chosen another path.";
    std::string names;
    for (const MarketLotScriptableObject* needed : lot.Prerequisites) {
        // Finished ones are left out: with A at 3 of 3, B at 1 of 3 and C at 0 of 3, the hint
        // reads "Max out B and C first."
        if (LevelOf(*needed) >= needed->acquiarable->GetMaxTier()) continue;
        names += (names.empty() ? "" : " and ") + needed->Description(0).Name;
    }
    return "Max out " + names + " first.";
}

void SetRowText(const Element& row, std::string_view text) {
    row.Require<Label>("text")->SetText(text);
}

}  // namespace

TalentInfoPanel::TalentInfoPanel(Element& root, IEnhancementShop& shop)
    : _shop(shop),
      _btn(root.Require("buy-btn")),
      _maxedBtn(root.Require("maxed-btn")),
      _icon(root.Require("icon-deco")->Require("icon")),
      _tierInfo(root.Require("tier-info")),
      _currentBonus(_tierInfo->Require("current-bonus")),
      _nextBonus(_tierInfo->Require("next-bonus")),
      _timeElement(_tierInfo->Q("time-to-level")),
      _nameLabel(root.Require<Label>("name")),
      _descriptionLabel(root.Require<Label>("description")),
      _lockHint(root.Require<Label>("lock-hint")),
      _upgradeInfoLabel(_tierInfo->Require<Label>("upgrade-info-label")) {
    _btn->OnClick(this, &TalentInfoPanel::Callback);
}

void TalentInfoPanel::Callback() {
    // Null until the first SetItem; the click sound plays either way.
    if (_marketLot) _shop.Buy(*_marketLot);
    PlayClickSound();
}

void TalentInfoPanel::UpdateBuyable() {
    if (_marketLot) SetBuyable(CanAffordNextLevel(*_marketLot));
}

void TalentInfoPanel::SetItem(const MarketLotScriptableObject& lot, int level, bool displayPriceOnButton,
                              float remainingTime) {
    // Only the address is kept, for later clicks and price checks, so the lot must outlive its
    // time on show.
    _marketLot = &lot;
    const TradableDescription description = lot.Description(level);
    _icon->SetImage(lot.acquiarable->GetSprite());
    _nameLabel->SetText(description.Name);
    _descriptionLabel->SetText(description.Text);

    const int maxTier = lot.acquiarable->GetMaxTier();
    _tierInfo->SetDisplay(maxTier != NoMaximum);
    ShowBonuses(description, level, maxTier);

    const bool open = Trader::CheckPrerequisites(lot);
    // At level 3 of 3 the sale ends. Without a maximum the level test must be bypassed, since 0 <
    // -1 would already end it at level 0.
    const bool onSale = open && (level < maxTier || maxTier == NoMaximum) && remainingTime <= 0;
    _btn->SetDisplay(onSale);
    _maxedBtn->SetDisplay(!onSale);
    _maxedBtn->Require<Label>()->SetText(!open ? "Locked" : remainingTime > 0 ? "Upgrading..." : "Maxed");
    _lockHint->SetDisplay(!open);
    if (!open) _lockHint->SetText(LockHint(lot));
    FillButton(level, displayPriceOnButton);

    // The constructor looks this row up with Q instead of Require, so a layout may leave it out.
    if (!_timeElement) return;
    _timeElement->SetDisplay(lot.ProcessingSeconds > 0);
    SetRowText(*_timeElement, StringExtensions::ToProcessTimeString(lot.ProcessingSeconds));
}

void TalentInfoPanel::ShowBonuses(const TradableDescription& description, int level, int maxTier) {
    const bool hasStats = !description.StatDescriptions.empty();
    _tierInfo->EnableClass("well", hasStats);  // Around the caption alone, it would look like a second button.
    _currentBonus->SetDisplay(hasStats);
    _nextBonus->SetDisplay(hasStats);
    _upgradeInfoLabel->SetText(hasStats ? fmt::format("Upgrade {}/{}", level, maxTier) : "Upgrade");
    if (!hasStats) return;
    const StatDescription& stat = description.StatDescriptions.front();
    SetRowText(*_currentBonus, stat.Value);
    // Without a maximum this would read "Maxed" at level 0, but SetItem has then hidden the whole
    // tier box.
    SetRowText(*_nextBonus, level < maxTier ? stat.NextLevelValue : "Maxed");
}

void TalentInfoPanel::FillButton(int level, bool displayPrice) {
    _btn->Clear();
    if (!displayPrice) {
        _btn->Add<Label>("Upgrade", "btn-buy__label");
        return;
    }
    for (const auto& [spendable, amount] : _marketLot->CurrentPrice(level)) {
        Element* container = _btn->Add("btn-buy__price-container");
        container->Add<Image>(spendable->GetSprite(), "btn-buy__icon");
        container->Add<Label>(StringExtensions::ToReadableFormat(amount), "btn-buy__label");
    }
}

}  // namespace game
