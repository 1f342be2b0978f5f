/*
 * Draws a replacement stat for one place of a pet, by weight, from the table of the pet's tier.
 * PetReroller gathers the stats to leave out, and TierStatConfig filters its entries by them
 * before it rolls or works out chances. Nothing here changes the pet.
 */
#include "progression/pets/pet_reroller.h"

#include "engine/core/random.h"
#include "progression/contains.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "progression/pets/tier_stat_scriptable.h"
#include "progression/pets/weighted_choice.h"

namespace game {

namespace {

// Null when the tier has no table, which CanReroll checks before it reads one.
const TierStatConfig* TableFor(const Pet& pet) {
    return PetService::Instance->StatRerollChance().GetTier(pet.Tier().Level());
}

}  // namespace

void StatDropEntry::Describe(engine::Fields& fields) {
    fields("stat", stat);
    fields("weight", weight);
}

void TierStatConfig::Describe(engine::Fields& fields) {
    fields("tierNumber", tierNumber);
    fields("statEntries", statEntries);
}

std::vector<StatDropEntry> TierStatConfig::GetEligibleEntries(const Stats& held) const {
    // A copy, so that filtering leaves the table itself whole.
    std::vector<StatDropEntry> eligible = statEntries;
    std::erase_if(eligible, [&](const StatDropEntry& entry) { return !entry.stat || Contains(held, entry.stat); });
    return eligible;
}

TierStatScriptable* TierStatConfig::RollStat(const Stats& held) const {
    const std::vector<StatDropEntry> eligible = GetEligibleEntries(held);
    const float total = TotalWeight(eligible);
    // The check on the total also keeps back() from being called on an empty list.
    return total > 0 ? EntryAtWeight(eligible, engine::Random::Range(0.f, total), eligible.back()).stat : nullptr;
}

std::vector<TierStatConfig::DropChance> TierStatConfig::GetDropChances(const Stats& held) const {
    const float total = TotalWeight(GetEligibleEntries(held));
    std::vector<DropChance> chances;
    for (const auto& [stat, weight] : statEntries) {
        // With weights 2, 3 and 5 and the second stat held, the total is 7 and the chances are
        // 2/7, 0 and 5/7. The check on the total avoids dividing by zero.
        chances.push_back({stat, stat && !Contains(held, stat) && total > 0 ? weight / total : 0});
    }
    return chances;
}

void AllTiersStatConfig::Describe(engine::Fields& fields) {
    fields("tierConfigs", tierConfigs);
}

const TierStatConfig* AllTiersStatConfig::GetTier(int tier) const {
    const auto found = std::ranges::find(tierConfigs, tier, &TierStatConfig::tierNumber);
    // Points into tierConfigs, so it is good only while that vector is unchanged.
    return found == tierConfigs.end() ? nullptr : &*found;
}

void BreederPricesScriptable::Describe(engine::Fields& fields) {
    fields.Required("rerollCost", rerollCost);
    fields.Required("rollbackCost", rollbackCost);
    fields.Required("transformCost", transformCost);
}

TierStatConfig::Stats PetReroller::HeldStats(const Pet& pet, int statIndex) {
    TierStatConfig::Stats held = pet.Scriptable().stats;
    // Puts the stat that the pet has now in place of the definition's, so a reroll cannot give the
    // same one again. If the two differ, the definition's stat is no longer held through this
    // place and may be drawn.
    held.at(statIndex) = &pet.StatAt(statIndex);
    if (const auto reroll = pet.GetRerolledStat()) held.push_back(reroll->NewStat);
    return held;
}

bool PetReroller::CanReroll(const Pet& pet, int statIndex) {
    const TierStatConfig* table = TableFor(pet);
    return table && TotalWeight(table->GetEligibleEntries(HeldStats(pet, statIndex))) > 0;
}

std::optional<StatReroll> PetReroller::GetRerolledStat(const Pet& pet, int statIndex) {
    // Past this check the table exists and has an eligible entry with weight, so the stat in the
    // answer is not null.
    if (!CanReroll(pet, statIndex)) return std::nullopt;
    return StatReroll{TableFor(pet)->RollStat(HeldStats(pet, statIndex)), statIndex};
}

}  // namespace game
