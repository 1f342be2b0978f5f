/*
 * Carries out enhancement effects by passing them to the spell service or the stats manager. Spell
 * upgrades and stat modifiers are registered with the logic object itself as their source, which
 * is how Remove finds them again.
 */
#include "hero/enhancements/enhancement_logic.h"

#include "economy/stats/stat_text_utilities.h"
#include "economy/stats/stats_manager.h"
#include "hero/spells/spell.h"
#include "hero/spells/spell_service.h"

namespace game {

void SpellEnhancementLogic::Execute(int level) {
    SpellService::Instance->AddSpell(_spellData, level);
}

void SpellEnhancementLogic::Remove() {
    SpellService::Instance->RemoveSpell(_spellData);
}

std::string SpellEnhancementLogic::GetName() const {
    return _spellData.spellName;
}

TradableDescription SpellEnhancementLogic::GetDescription(int level) const {
    return _spellData.spellPrefab->Description(level);
}

void UpgradeSpellEnhancementLogic::Execute(int level) {
    SpellService::Instance->AddLevelsToSpell(_spellData, level, *this);
}

void UpgradeSpellEnhancementLogic::Remove() {
    SpellService::Instance->RemoveLevelsFromSpell(_spellData, *this);
}

TradableDescription UpgradeSpellEnhancementLogic::GetDescription(int level) const {
    // The text comes from the spell, but the name is replaced by that of the enhancement.
    TradableDescription description = _spellData.spellPrefab->AddLevelsDescription(level);
    description.Name = _name;
    return description;
}

void StatEnhancementLogic::Execute(int level) {
    // Clears the modifiers of the former level first. Going from level 2 to 3 leaves those for 3,
    // not both sets together. A level of 0 stops after this, and so only clears.
    Remove();
    if (level <= 0) return;
    for (const StatModification& modification : _modifications) StatsManager::AddModifier(modification, this, level);
}

void StatEnhancementLogic::Remove() {
    StatsManager::RemoveAllModifiersFromSource(this);
}

TradableDescription StatEnhancementLogic::GetDescription(int level) const {
    return StatTextUtilities::GetDescription(_modifications, level, _name, _description);
}

}  // namespace game
