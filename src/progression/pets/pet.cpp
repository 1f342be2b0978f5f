/*
 * Runs one pet on top of its saved record: the levelers and setters write into the record
 * directly, while modifiers and buffs are derived from it and rebuilt. A level or tier change
 * arrives as a leveler event and ends in Reequip, which drops what the pet gave and applies it
 * again from the current level, tier, reroll and perks. Timed perks live both in a runtime list
 * and in the record, and the two must be changed together. PetService must exist before a pet is
 * built, since the shared rules come from it.
 */
#include "progression/pets/pet.h"

#include "economy/stats/stats_manager.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "foundation/config/database_registry.h"
#include "foundation/config/growth_rate.h"
#include "foundation/save/account_models.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "progression/pets/tier_stat_scriptable.h"

namespace game {

namespace {

const PetConfig& Rules() {
    return PetService::Instance->Config();
}

const PetScriptable& DefinitionOf(const std::string& petName) {
    const PetScriptable* definition = DatabaseRegistry::Get<PetDatabase>()->GetByGuid(petName);
    if (!definition) throw UnknownPetContent("Unknown Pet ID: " + petName);
    return *definition;
}

}  // namespace

// Members are initialised in the order of their declaration, so _state must stay declared first:
// the definition, both levelers and the skin are read from it.
Pet::Pet(std::shared_ptr<PetSaveData> state)
    : _state(std::move(state)),
      _scriptable(DefinitionOf(_state->petName)),
      _level(*_state, *Rules().GrowthRate, Rules().MaxLevel),
      _tier(*_state, *Rules().TierGrowthRate, Rules().MaxTier),
      _skin(DatabaseRegistry::Get<PetSkinDatabase>()->GetByGuid(_state->skinGuid)) {
    // A damaged save may name a tier for which the stats have no values.
    for (int index = 0; index < std::ssize(_scriptable.stats); ++index) {
        // The stat's minimum is applied last and so wins over the cap. With a highest tier of 5, a
        // saved 9 becomes 5, and a saved 0 becomes 2 for a stat that starts at tier 2. StatAt is
        // used so that a rerolled stat's minimum counts too. The tier leveler refers to this same
        // field and sees the corrected value.
        _state->tier = std::max(std::min(_state->tier, Rules().MaxTier), StatAt(index).minTier);
    }
    if (!_skin) _skin = _scriptable.defaultSkin;
    for (const PetPerk& perk : _scriptable.perks->perks) _runtimePerks.push_back({.perk = &perk});
    for (const auto& saved : _state->timedPerks) {
        // The try sits inside the loop so that one unknown perk does not cost the pet the others.
        // Its entry stays in the saved record.
        try {
            if (saved) _timedPerks.emplace_back(*saved).perk->ApplyPerk(*this);
        } catch (const UnknownPetContent& error) {
            engine::Log::Error(error.what());
        }
    }

    _level.OnLevelChanged.Subscribe(this, [this] {
        OnLevelUp.Raise(*this);
        Reequip();
    });
    _tier.OnLevelChanged.Subscribe(this, &Pet::OnTierGained);
    _level.OnExperienceChanged.Subscribe(this, [this] { OnPetUpdated.Raise(*this); });
    _tier.OnExperienceChanged.Subscribe(this, [this] { OnPetUpdated.Raise(*this); });
}

bool Pet::Locked() const {
    return _state->locked;
}

void Pet::SetLocked(bool locked) {
    _state->locked = locked;
}

bool Pet::IsInSlot() const {
    // A negative slot number means that the pet is in no slot.
    return _state->petSlot >= 0;
}

std::optional<StatReroll> Pet::GetRerolledStat() const {
    const auto& saved = _state->RerolledStat;
    TierStatScriptable* stat = saved ? TierStatScriptable::Find(saved->statGuid) : nullptr;
    return stat ? std::optional(StatReroll{stat, saved->StatIndex}) : std::nullopt;
}

TierStatScriptable& Pet::StatAt(int index) const {
    const auto reroll = GetRerolledStat();
    return reroll && reroll->StatIndex == index ? *reroll->NewStat : *_scriptable.stats.at(index);
}

PetMovementStats Pet::GetPetMovementStats() const {
    PetMovementStats stats{_scriptable.petStats->flySpeed, _scriptable.petStats->collectCooldown};
    for (const RuntimePetPerk& runtime : _runtimePerks) {
        // Goes by level and not by IsActive, so the figures are also right for a pet that is not
        // equipped. Timed perks are not counted in.
        if (!runtime.ShouldBeUnlocked(*this)) continue;
        const PerkBase& perk = *runtime.perk->perkScriptable;
        if (perk.BuffType() == PetPerkBuffType::FlySpeed) stats.flySpeed += perk.value;
        if (perk.BuffType() == PetPerkBuffType::CollectCooldown) stats.collectCooldown += perk.value;
    }
    return stats;
}

PetInfoDto Pet::GetPetInfo() const {
    const int level = _level.Level();
    const PetMovementStats movement = GetPetMovementStats();
    const TimedPerk* buff = _timedPerks.empty() ? nullptr : &_timedPerks.front();
    return {.PetName = _scriptable.petName,
            .Level = level,
            .CurrentXp = _level.CurrentXp(),
            .XpToNextLevel = level < _level.MaxLevel() ? Rules().GrowthRate->GetGrowthValue(static_cast<float>(level))
                                                       : std::numeric_limits<float>::max(),
            .Perks = _runtimePerks,
            .Stats = _scriptable.stats,
            .RerolledStat = GetRerolledStat(),
            .PetIcon = _scriptable.defaultSkin->sprite,
            .SkinIcon = _skin == _scriptable.defaultSkin ? nullptr : _skin->sprite,
            .FlySpeed = movement.flySpeed,
            .CollectCooldown = movement.collectCooldown,
            .Tier = _tier.Level(),
            .BuffUses = buff ? buff->uses : 0,
            .BuffText = buff ? engine::format::Percent(buff->perk->value, 0) : "",
            .TierExp = _tier.CurrentXp()};
}

void Pet::OnEquipped() {
    EnableStatsAndPerks();
    for (const TimedPerk& timed : _timedPerks) timed.perk->ApplyPerk(*this);
}

void Pet::EnableStatsAndPerks() {
    // Modifiers go to the selected hero's stats, so a pet that is with another hero adds none and
    // its definition's perks stay off. OnEquipped still applies the timed perks.
    if (!PetService::Instance->IsWithSelectedHero(*this)) return;
    for (int index = 0; index < std::ssize(_scriptable.stats); ++index) {
        // The pet itself is the modifier's source, which is how Unequip finds and removes them
        // all.
        StatsManager::AddModifier(StatAt(index).GetStatForTierAndLevel(_tier.Level(), _level.Level()), this, 1);
    }
    for (RuntimePetPerk& perk : _runtimePerks) perk.TryEnable(*this);
}

void Pet::Unequip() {
    StatsManager::RemoveAllModifiersFromSource(this);
    // Clearing the flag makes TryEnable decide by level again. After a tier gain sets the level
    // back to 1, a perk that unlocks at level 10 goes off.
    for (RuntimePetPerk& perk : _runtimePerks) perk.IsActive = false;
    _buffStorage.Clear();
}

void Pet::Reequip() {
    // Modifiers and buffs add up, so applying them again without this step would count them twice.
    Unequip();
    OnEquipped();
}

void Pet::OnTierGained() {
    // SetLevel raises the level event, so Reequip already runs once here, before the timed perks
    // are counted down. The call at the end is still needed to reflect their new state.
    _level.SetLevel(1);
    _level.SetCurrentXp(0);
    std::vector<const PerkBase*> usedUp;
    for (TimedPerk& timed : _timedPerks) {
        // Never goes below 0: 3 becomes 2, and both 1 and 0 become 0, which marks the perk for
        // removal.
        timed.uses = std::max(timed.uses, 1) - 1;
        for (const auto& saved : _state->timedPerks) {
            if (saved && saved->perkId == timed.perk->guid) saved->uses = timed.uses;
        }
        if (timed.uses == 0) usedUp.push_back(timed.perk);
    }
    // Removal waits until the loop is over because RemoveTimedPerk erases from the list being
    // walked.
    for (const PerkBase* perk : usedUp) RemoveTimedPerk(*perk);
    Reequip();
}

void Pet::ApplySkin(PetSkinScriptable& skin) {
    if (!PetService::Instance->HadSkin(skin)) return;
    _state->skinGuid = skin.guid;
    _skin = &skin;
    OnSkinChanged.Raise(skin);
}

void Pet::AddRerolledStat(const std::optional<StatReroll>& reroll) {
    _state->RerolledStat.reset();
    // The stat is saved by guid and looked up again by GetRerolledStat whenever it is needed.
    if (reroll) _state->RerolledStat = RerolledStat{.StatIndex = reroll->StatIndex, .statGuid = reroll->NewStat->guid};
    Reequip();
}

void Pet::AddTimedPerk(const TimedPerk& timedPerk) {
    // Perks are compared by asset, so a second gift of a held perk does not renew its uses.
    if (std::ranges::count(_timedPerks, timedPerk.perk, &TimedPerk::perk) > 0) return;
    _timedPerks.push_back(timedPerk);
    // The record gets its own copy of the uses, which OnTierGained has to keep in step.
    _state->timedPerks.push_back(std::make_shared<TimedPerkState>(timedPerk.ToState()));
    timedPerk.perk->ApplyPerk(*this);
}

void Pet::RemoveTimedPerk(const PerkBase& perk) {
    // Returning when nothing was erased keeps a perk that the pet does not hold from lowering the
    // buff sum.
    if (std::erase_if(_timedPerks, [&](const TimedPerk& timed) { return timed.perk == &perk; }) == 0) return;
    std::erase_if(_state->timedPerks, [&](const auto& saved) { return saved && saved->perkId == perk.guid; });
    perk.RemovePerk(*this);
}

}  // namespace game
