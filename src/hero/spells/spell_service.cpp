/*
 * Keeps the hero's spells, their extra levels and their cooldowns, and decides whether a cast may
 * happen. Button presses and automatic casts both pass through `CastSpell`, which checks
 * readiness, takes the mana, runs the spell on its template and then starts two cooldowns: one
 * shared by all spells and one of its own. `Tick` counts both down and tries the automatic casts
 * in between.
 */
#include "hero/spells/spell_service.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/physics/physics.h"
#include "foundation/save/player_data_storage_service.h"
#include "hero/combat/auto_attacker.h"
#include "hero/hero_service.h"
#include "hero/spells/spell.h"
#include "hero/view/player_character.h"

namespace game {

namespace {

constexpr float GlobalCooldownDuration = 1.5f;
constexpr double EnemyCheckCooldown = 0.5;
constexpr float DefaultEnemyCheckRange = 2;

}  // namespace

SpellService::SpellService(PlayerDataStorageService& storage, HeroService& heroService) : _heroService(heroService) {
    // A load may bring another hero, so the spells held before it are dropped.
    storage.Loaded.Subscribe(this, &SpellService::ClearSpells);
}

void SpellService::Tick() {
    const float seconds = engine::Time::Delta();
    if (_currentGlobalCooldown > 0) _currentGlobalCooldown -= seconds;
    if (_heroService.IsAutoSpells && _heroService.IsAutoFighting && !_heroService.isDead) {
        // A successful cast starts the shared cooldown, which turns away the rest of the loop. At
        // most one spell is thus cast per tick, and earlier spells in the list get the first
        // chance.
        for (const ActiveSpell& spell : _activeSpells) {
            if (!spell.spellData->ignoredByAuto) CastSpell(*spell.spellData, false);
        }
    }
    // Runs after the casts, so a fresh cooldown loses this frame's time at once: 8 seconds become
    // 7.98 in a frame of 0.02.
    UpdateCooldowns(seconds);
}

void SpellService::CastSpell(const SpellData& spell, bool manual) {
    const ActiveSpell* active = Find(spell);
    const PlayerCharacter* view = _heroService.View();
    // An entry in `_cooldowns` means not ready, whatever its value; `UpdateCooldowns` removes it
    // once it runs out.
    if (!active || !view || _currentGlobalCooldown > 0 || _cooldowns.Contains(&spell)) return;
    // A fallen hero's buttons stay on screen, but the dead fight no more.
    if (_heroService.IsDown()) return;
    if (view->autoAttacker->IsSwinging || view->IsClimbing) return;

    const int level = GetTotalLevelForSpell(*active);
    engine::GameObject& caster = view->GetObject();
    // A manual cast may hit thin air. An automatic one looks for an enemy first if the spell has a
    // target curve, within 2 units when it has no range curve.
    if (!manual && spell.maxTargets) {
        if (!CheckEnemy(caster, spell.range ? AtLevel(spell.range, level) : DefaultEnemyCheckRange)) return;
    }
    // Mana comes last, so a cast refused by a check above never touches it.
    if (!_heroService.TryAllocateMana(AtLevel(spell.manaCost, level))) return;

    spell.spellPrefab->Cast(caster, level);
    _currentGlobalCooldown = GlobalCooldownDuration;
    _cooldowns[&spell] = AtLevel(spell.cooldown, level);
}

bool SpellService::CheckEnemy(const engine::GameObject& caster, float range) {
    // The start value of `_lastEnemyCheckTime` is so low that the first call always casts a ray.
    if (engine::Time::Now() - _lastEnemyCheckTime < EnemyCheckCooldown) return _lastHasEnemy;
    _lastEnemyCheckTime = engine::Time::Now();
    // The ray starts one unit above the hero's position and runs level, to the side given by the
    // sign of the scale.
    const engine::Vec2 chest = caster.Position() + engine::Vec2{0, 1};
    _lastHasEnemy = static_cast<bool>(engine::Physics::Raycast(chest, {caster.Scale().x, 0}, range, {"Enemy"}));
    return _lastHasEnemy;
}

void SpellService::UpdateCooldowns(float seconds) {
    for (auto next = _cooldowns.begin(); next != _cooldowns.end();) {
        // The iterator moves on before the entry can be removed, so the loop does not stand on a
        // removed entry.
        auto& entry = *next++;
        const SpellData* spell = entry.first;
        entry.second -= seconds;
        if (entry.second <= 0) _cooldowns.Remove(spell);
    }
}

float SpellService::GetCooldown(const SpellData& spell) const {
    const float own = _cooldowns.GetOr(&spell);
    return own > 0 ? own : _currentGlobalCooldown;
}

SpellService::ActiveSpell* SpellService::Find(const SpellData& spell) {
    const auto found = std::ranges::find(_activeSpells, &spell, &ActiveSpell::spellData);
    return found == _activeSpells.end() ? nullptr : &*found;
}

void SpellService::AddSpell(const SpellData& spell, int level) {
    // A known spell keeps its place in the casting order, and no event is raised for a mere change
    // of level.
    if (ActiveSpell* active = Find(spell)) {
        active->level = level;
        return;
    }
    _activeSpells.push_back({&spell, level});
    SpellsChanged.Raise();
}

void SpellService::RemoveSpell(const SpellData& spell) {
    std::erase_if(_activeSpells, [&spell](const ActiveSpell& active) { return active.spellData == &spell; });
    // Added again, the spell is free of its old cooldown. Levels from enhancements stay, as each
    // source takes back its own.
    _cooldowns.Remove(&spell);
    SpellsChanged.Raise();
}

void SpellService::ClearSpells() {
    _activeSpells.clear();
    _addedLevels.Clear();
    SpellsChanged.Raise();
}

void SpellService::AddLevelsToSpell(const SpellData& spell, int levels, const UpgradeSpellEnhancementLogic& source) {
    // Levels are kept per source and do not need the spell to be active, so enhancements may
    // arrive before it.
    _addedLevels[&spell][&source] = levels;
}

void SpellService::RemoveLevelsFromSpell(const SpellData& spell, const UpgradeSpellEnhancementLogic& source) {
    if (auto* sources = _addedLevels.Find(&spell)) sources->Remove(&source);
}

int SpellService::GetTotalLevelForSpell(const ActiveSpell& spell) const {
    // Level 3 with sources of 2 and 1 gives 6. The sum is 64 bits wide so that adding large levels
    // does not overflow midway.
    std::int64_t total = spell.level;
    if (const auto* sources = _addedLevels.Find(spell.spellData)) {
        for (const auto& [source, levels] : *sources) total += levels;
    }
    return engine::ToInt(static_cast<double>(total));
}

}  // namespace game
