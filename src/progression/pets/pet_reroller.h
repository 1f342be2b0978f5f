#pragma once

#include <vector>

#include "economy/trading/market_lot.h"
#include "progression/pets/pet.h"

namespace game {

struct StatDropEntry {
    void Describe(engine::Fields& fields);

    TierStatScriptable* stat = nullptr;
    float weight = 0;
};

/// The stats that a reroll can give a pet of one tier.
struct TierStatConfig {
    using Stats = std::vector<TierStatScriptable*>;
    struct DropChance {
        TierStatScriptable* stat;
        float chance;
    };

    void Describe(engine::Fields& fields);

    std::vector<StatDropEntry> GetEligibleEntries(const Stats& held) const;
    /// By weight, among those not held. Null when there is none.
    TierStatScriptable* RollStat(const Stats& held) const;
    /// One for each entry, with 0 for a stat that is held.
    std::vector<DropChance> GetDropChances(const Stats& held) const;

    int tierNumber = 0;
    std::vector<StatDropEntry> statEntries;
};

/// The reroll tables of all tiers.
class AllTiersStatConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// Null for a tier without a table.
    const TierStatConfig* GetTier(int tier) const;

    std::vector<TierStatConfig> tierConfigs;
};

/// What the breeder charges.
class BreederPricesScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    Cost rerollCost, rollbackCost, transformCost;
};

/// Draws a new stat for one of a pet's places. Only `Pet::AddRerolledStat` makes it count.
class PetReroller {
public:
    /// The stats that the draw leaves out.
    static TierStatConfig::Stats HeldStats(const Pet& pet, int statIndex);
    /// Ask before charging for a reroll.
    static bool CanReroll(const Pet& pet, int statIndex);
    static std::optional<StatReroll> GetRerolledStat(const Pet& pet, int statIndex);
};

}  // namespace game
