#pragma once

#include "engine/ui/element.h"

namespace game {

class GemSaleConfig;
class IAPLot;

/// Drives the card of one real-money gem pack.
class GemPack : public engine::Object {
public:
    GemPack(engine::ui::Element& card, const IAPLot& lot, const std::string& price);

    /// Promises just what buying it now would add.
    void ShowBonus(const GemSaleConfig& sale);

private:
    engine::ui::Element& _root;
    const IAPLot& _lot;
};

}  // namespace game
