#pragma once

namespace game {

class GemSaleConfig;
class IAPLot;

/// Grants the contents of a store lot, shows them and reports the gems.
class IAPRewarder {
public:
    explicit IAPRewarder(const GemSaleConfig& sale) : _gemSaleConfig(sale) {}

    /// False, having granted nothing, when the lot holds an enhancement that cannot be taken.
    bool Reward(const IAPLot& lot) const;

private:
    const GemSaleConfig& _gemSaleConfig;
};

}  // namespace game
