/*
 * Changes the level of an enhancement in the save and keeps its running effect in step. Levels go
 * through the repository, which picks the hero's or the account's record, while effects go through
 * the logic object that each config builds for itself. A grant saves first, then applies, then
 * raises OnChange, so a listener that asks for the level gets the new one. A change of hero swaps
 * only the effects that belong to heroes and leaves those of the account in place.
 */
#include "hero/enhancements/enchancement_service.h"

#include "economy/currencies/currency_service.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/hero_model.h"
#include "foundation/signals.h"
#include "hero/enhancements/enhancement_config.h"
#include "hero/enhancements/enhancement_logic.h"

namespace game {

namespace {

EnhancementDatabase& RequireDatabase() {
    auto* database = DatabaseRegistry::Get<EnhancementDatabase>();
    if (!database) throw std::runtime_error("The content has no enhancement database");
    return *database;
}

/// The points that a refund of the type gives back.
std::vector<CurrencyType> PointsOf(EnhancementType type) {
    // A type that is not listed gives nothing back: its levels are still removed, but no currency
    // is touched.
    switch (type) {
        case EnhancementType::TalentTree: return {CurrencyType::TalentPoint};
        case EnhancementType::Event: return {CurrencyType::EasterEvent, CurrencyType::Summer};
        case EnhancementType::MiningProfession: return {CurrencyType::MiningPoint};
        case EnhancementType::WoodCuttingProfession: return {CurrencyType::WoodcuttingPoint};
        default: return {};
    }
}

void Apply(const EnhancementConfig& config, int level) {
    if (EnhancementLogic* logic = config.Logic()) logic->Execute(level);
}

void Withdraw(const EnhancementConfig& config) {
    if (EnhancementLogic* logic = config.Logic()) logic->Remove();
}

}  // namespace

EnchancementService::EnchancementService(PlayerDataStorageService& storage, CurrencyService& currencyService)
    : _currencyService(currencyService), _repo(RequireDatabase(), storage) {
    engine::SignalBus::Instance->Subscribe<HeroChangedSignal>(this, &EnchancementService::HandleHeroChanged);
}

bool EnchancementService::AddEnhancement(EnhancementConfig& config, int addedLevels) {
    // Added in 64 bits, so a large grant cannot wrap round and slip under the maximum. Level 3
    // plus 2 with a maximum of 4 gives 5 and is refused before anything is saved.
    const std::int64_t sum = std::int64_t{GetLevel(config)} + addedLevels;
    if (sum > config.maxLevel) return false;
    const int level = engine::ToInt(static_cast<double>(sum));
    _repo.SetLevel(config, level);

    AnalyticsSystem::Log(AnalyticsEvent(EventNames::EnhancementAcquired, static_cast<float>(addedLevels))
                             .AddParameter(ParameterNames::AcquirableName, config.enchancementName)
                             .AddParameter(ParameterNames::EnhancementCurrentLevel, level));
    // Takes the whole level held, not the levels just added.
    Apply(config, level);
    OnChange.Raise(&config);
    return true;
}

bool EnchancementService::CanAddTiers(const EnhancementConfig& config, float amount) const {
    // A fraction counts: level 3 plus 1.5 is 4.5, which does not fit a maximum of 4.
    return static_cast<double>(GetLevel(config)) + amount <= config.maxLevel;
}

bool EnchancementService::RemoveEnhancement(EnhancementConfig& config) {
    // Withdrawing does not depend on the saved level, so this also works, and still raises
    // OnChange, for an enhancement that is not held.
    Withdraw(config);
    _repo.Remove(config);
    OnChange.Raise(&config);
    return true;
}

void EnchancementService::RefundEnhancements(EnhancementType type) {
    // Asking for Talent refunds the talent tree. Enhancements whose own type is Talent stay as
    // they are.
    if (type == EnhancementType::Talent) type = EnhancementType::TalentTree;
    // GetAll returns a copy, so removing entries from the save does not disturb this loop.
    for (const auto& held : _repo.GetAll(type)) RemoveEnhancement(*held.config);
    // Sets the balance to the total instead of adding what was spent. With 10 earned and 3 left,
    // it becomes 10, and a second refund still gives 10.
    for (const CurrencyType points : PointsOf(type)) _currencyService.Set(points, _currencyService.GetTotal(points));
}

void EnchancementService::ForceLoad() {
    for (const auto& [config, level] : _repo.GetAll()) {
        if (level <= 0) continue;
        Apply(*config, level);
        OnChange.Raise(config);
    }
}

void EnchancementService::HandleHeroChanged(const HeroChangedSignal& signal) {
    // The old hero's effects go first. An enhancement that both heroes hold would otherwise lose
    // what was just applied for the new one.
    for (const auto& held : _repo.Resolve(signal.OldHero->Enhancements)) Withdraw(*held.config);
    for (const auto& [config, level] : _repo.Resolve(signal.NewHero->Enhancements)) {
        if (level > 0) Apply(*config, level);
    }
}

int EnchancementService::GetLevel(EnhancementType type, const std::string& name) const {
    for (const auto& [config, level] : _repo.GetAll(type)) {
        if (config->enchancementName == name) return level;
    }
    return 0;
}

int EnchancementService::GetTotalLevels(EnhancementType type) const {
    // Summed as a double, so many high levels cannot overflow an int on the way.
    double total = 0;
    for (const auto& held : _repo.GetAll(type)) total += held.level;
    return engine::ToInt(total);
}

int EnchancementService::GetMaxLevel(EnhancementType type) const {
    // The highest level held among the type, not the limit that a config sets. It is 0 when none
    // is held.
    int highest = 0;
    for (const auto& held : _repo.GetAll(type)) highest = std::max(highest, held.level);
    return highest;
}

}  // namespace game
