#pragma once

#include "engine/ui/element.h"

namespace game {

class GemStoreTabBase;
struct MarketLot;

/// The panel that describes a tab's selected lot and sells it.
class UpgradeInfo : public engine::Object {
public:
    UpgradeInfo(engine::ui::Element& panel, GemStoreTabBase& tab);

    void SetItem(const MarketLot& lot);
    /// Plays the panel's entrance again.
    void CardFlip() { _root.ReplayClass("show"); }

private:
    void ShowTiers(const MarketLot& lot);
    void ShowPrice(const MarketLot& lot);
    void Callback();

    engine::ui::Element& _root;
    GemStoreTabBase& _tab;
    const MarketLot* _marketLot = nullptr;
};

}  // namespace game
