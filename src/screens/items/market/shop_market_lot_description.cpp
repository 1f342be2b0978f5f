#include "screens/items/market/shop_market_lot_description.h"

#include "economy/shops/shop.h"
#include "economy/trading/market_lot.h"
#include "foundation/util/string_extensions.h"
#include "screens/items/market/shop_slot.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

ShopMarketLotDescription::ShopMarketLotDescription(Element& windowRoot, Shop& shop)
    : _panel(*windowRoot.Require("TalentDescriptionContainer")), _shop(shop) {
    _panel.Require("LevelUpButton")->OnClick(this, [this] {
        if (_selectedLot) _shop.TryBuy(*_selectedLot);
    });
    Hide();
}

void ShopMarketLotDescription::Select(const MarketLot& lot) {
    _selectedLot = &lot;
    _panel.SetVisible(true);
    UpdateVisuals();
}

void ShopMarketLotDescription::UpdateVisuals() {
    if (!_selectedLot) return;
    ShowTexts(*_selectedLot);
    ShowPrice(*_selectedLot);
    SetElementsDisplayState(*_selectedLot);
}

void ShopMarketLotDescription::ShowTexts(const MarketLot& lot) {
    const int maxTier = lot.acquiarable->GetMaxTier();
    _panel.Require("Image")->SetImage(lot.acquiarable->GetSprite());
    _panel.Require<Label>("CurrentLvl")->SetText(std::to_string(lot.Tier));
    _panel.Require<Label>("MaxLvl")->SetText(std::to_string(maxTier));

    const TradableDescription description = lot.Description();
    _panel.Require<Label>("TalentName")->SetText(description.Name);
    _panel.Require<Label>("DescriptionText")->SetText(description.Text + description.Stats);
    std::string next = description.NextLevel;
    if (next.empty() && !description.StatDescriptions.empty())
        next = description.StatDescriptions.front().NextLevelValue;
    _panel.Require<Label>("NextLevelText")->SetText(next);
}

void ShopMarketLotDescription::ShowPrice(const MarketLot& lot) {
    Element* currencies = _panel.Require("Currencies");
    currencies->Clear();
    for (const auto& [spendable, amount] : lot.GetCurrentPrice(_shop.discount)) {
        Element* part = currencies->Add(spendable->GetCount() < amount ? "pill currencyContainer text-loss"
                                                                       : "pill currencyContainer");
        part->Add<Label>(StringExtensions::ToReadableFormat(std::ceil(amount)));
        part->Add("icon currencyIcon")->SetImage(spendable->GetSprite());
    }
}

void ShopMarketLotDescription::SetElementsDisplayState(const MarketLot& lot) {
    const bool levelled = lot.acquiarable->GetMaxTier() > 0;
    _panel.Require("Description")->SetDisplay(levelled);
    _panel.Require("NextLevel")->SetDisplay(!_panel.Require<Label>("NextLevelText")->Text().empty() && !IsMaxed(lot));
    _panel.Require("LevelUpContainer")->SetDisplay(!IsMaxed(lot));
    Element* button = _panel.Require("LevelUpButton");
    button->SetDisplay(CanBuy(lot, _shop.discount));
    button->Require<Label>()->SetText(levelled ? "Level Up" : "Buy");
}

}  // namespace game
