#pragma once

#include "engine/ui/element.h"

namespace game {

class GemStoreTabBase;
struct MarketLot;
struct UpgradeSectionConfig;

/// The name of what a lot sells, with the amount when it is several: "Fail-Safe x5".
std::string LotTitle(const MarketLot& lot);

/// The card of a lot that is sold for gems. A click selects it in its tab.
class UpgradeElement : public engine::ui::Element {
public:
    UpgradeElement(const MarketLot& lot, GemStoreTabBase& tab);

    /// Hides or shows the tier line.
    void RemoveBought(bool removed) { Require("info")->SetDisplay(!removed); }
    void Focus(bool focused) { Require("upgrade")->EnableClass("focused", focused); }

    const MarketLot& Lot;

private:
    void UpdateData();
};

/// A heading with the cards of its upgrades.
class UpgradeSection : public engine::ui::Element {
public:
    UpgradeSection(const UpgradeSectionConfig& section, GemStoreTabBase& tab);

private:
    void CreateUpgrades(const UpgradeSectionConfig& section, GemStoreTabBase& tab);
};

}  // namespace game
