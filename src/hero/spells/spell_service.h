#pragma once

#include <limits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace engine {
class GameObject;
}

namespace game {

class HeroService;
class PlayerDataStorageService;
class SpellData;
class UpgradeSpellEnhancementLogic;

/// Knows which spells the current hero has, at which level and when each is ready, and casts them. Enhancements fill
/// it anew after each load; nothing of it is saved.
class SpellService : public engine::Service, public engine::Published<SpellService> {
public:
    struct ActiveSpell {
        const SpellData* spellData = nullptr;
        int level = 0;
    };

    SpellService(PlayerDataStorageService& storage, HeroService& heroService);

    void Tick() override;
    /// Silently does nothing when the hero lacks the spell or cannot cast it now.
    void CastSpell(const SpellData& spell, bool manual);

    /// Or sets the level of one that is there.
    void AddSpell(const SpellData& spell, int level);
    void RemoveSpell(const SpellData& spell);
    /// Replaces what that source added before.
    void AddLevelsToSpell(const SpellData& spell, int levels, const UpgradeSpellEnhancementLogic& source);
    void RemoveLevelsFromSpell(const SpellData& spell, const UpgradeSpellEnhancementLogic& source);
    /// Cooldowns stay.
    void ClearSpells();

    /// In the order they were added, which is the order of automatic casting.
    const std::vector<ActiveSpell>& ActiveSpells() const { return _activeSpells; }
    int GetTotalLevelForSpell(const ActiveSpell& spell) const;
    /// Seconds of the spell's own cooldown, else of the one that all spells share; 0 or less when it is ready.
    float GetCooldown(const SpellData& spell) const;

    /// A spell has joined or left `ActiveSpells`.
    engine::Event<> SpellsChanged;

private:
    ActiveSpell* Find(const SpellData& spell);
    /// Whether an enemy is in front of the caster. One answer serves all spells for half a second.
    bool CheckEnemy(const engine::GameObject& caster, float range);
    void UpdateCooldowns(float seconds);

    HeroService& _heroService;
    std::vector<ActiveSpell> _activeSpells;
    engine::OrderedMap<const SpellData*, engine::OrderedMap<const UpgradeSpellEnhancementLogic*, int>> _addedLevels;
    engine::OrderedMap<const SpellData*, float> _cooldowns;
    float _currentGlobalCooldown = 0;
    double _lastEnemyCheckTime = std::numeric_limits<double>::lowest();
    bool _lastHasEnemy = false;
};

}  // namespace game
