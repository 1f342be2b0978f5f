#pragma once

#include <vector>

#include "engine/core/published.h"

namespace game {

struct MarketLot;
struct UpgradeSectionConfig;

/// The gem shop's tab of consumables. The lots last for the whole run.
class IGroceryTab : public engine::Published<IGroceryTab> {
public:
    virtual ~IGroceryTab() = default;
    virtual void UpdateData(const std::vector<MarketLot>& lots) = 0;
};

/// The gem shop's tab of upgrades. The sections last for the whole run.
class IUpgradesTab : public engine::Published<IUpgradesTab> {
public:
    virtual ~IUpgradesTab() = default;
    virtual void UpdateData(const std::vector<UpgradeSectionConfig>& sections) = 0;
};

}  // namespace game
