#pragma once

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"
#include "hero/enhancements/enhancement_repository.h"

namespace game {

class CurrencyService;
class TradableBase;
struct HeroChangedSignal;

/// Grants, refunds and re-applies the levelled upgrades of the hero and of the account.
class EnchancementService : public engine::Service, public engine::Published<EnchancementService> {
public:
    /// For each grant, removal and re-application after a load; not for a change of hero.
    static inline engine::Event<TradableBase*> OnChange;

    EnchancementService(PlayerDataStorageService& storage, CurrencyService& currencyService);

    /// False, changing nothing, when that would pass its maximum level.
    bool AddEnhancement(EnhancementConfig& config, int addedLevels);
    bool CanAddTiers(const EnhancementConfig& config, float amount) const;
    bool RemoveEnhancement(EnhancementConfig& config);
    /// Removes all of the type, and makes every point ever earned for it spendable again.
    void RefundEnhancements(EnhancementType type);
    /// Applies every held enhancement again.
    void ForceLoad();

    int GetLevel(const EnhancementConfig& config) const { return _repo.GetLevel(config); }
    int GetLevel(EnhancementType type, const std::string& name) const;
    int GetTotalLevels(EnhancementType type) const;
    int GetMaxLevel(EnhancementType type) const;

private:
    void HandleHeroChanged(const HeroChangedSignal& signal);

    CurrencyService& _currencyService;
    EnhancementRepository _repo;
};

}  // namespace game
