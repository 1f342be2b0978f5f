/*
 * Applies a perk as an addition to one of the pet's buff sums and takes it back by the same value.
 * Perks from the pet's definition are switched on by level through RuntimePetPerk. Perks from
 * items are held as TimedPerk, which pairs the perk asset with its remaining uses and goes to and
 * from the save by guid.
 */
#include "progression/pets/perks.h"

#include "engine/core/number_format.h"
#include "engine/render/sprite.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/account_models.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"

namespace game {

namespace {

/// "1.5", but "2".
std::string WithDecimalIfAny(float value) {
    return value == std::floor(value) ? engine::format::Grouped(value) : engine::format::Fixed(value, 1);
}

}  // namespace

void PerkBase::Describe(engine::Fields& fields) {
    fields.Required("guid", guid);
    fields("value", value);
    fields("perkName", perkName);
    fields("timed", timed);
    fields("uses", uses);
}

std::string PerkBase::GetValue() const {
    return engine::format::Shortest(value);
}

void PerkBase::ApplyPerk(Pet& pet) const {
    pet.BuffStorage().AddBuff(BuffType(), value);
}

void PerkBase::RemovePerk(Pet& pet) const {
    pet.BuffStorage().RemoveBuff(BuffType(), value);
}

std::string FasterItemPickupPerk::GetValue() const {
    // The value is a negative change to the wait, so its sign is flipped for display: -1.5 reads
    // "1.5 sec".
    return WithDecimalIfAny(-value) + " sec";
}

std::string IncreaseMovementSpeedPerk::GetValue() const {
    return "+" + WithDecimalIfAny(value);
}

void PetPerk::Describe(engine::Fields& fields) {
    fields.Required("perkScriptable", perkScriptable);
    fields("unlockLevel", unlockLevel);
    fields("icon", icon);
}

bool RuntimePetPerk::ShouldBeUnlocked(const Pet& pet) const {
    return pet.Level().Level() >= perk->unlockLevel;
}

void RuntimePetPerk::TryEnable(Pet& pet) {
    IsUnlocked = ShouldBeUnlocked(pet);
    // An active perk stays active here even if the level has since dropped; Pet::Unequip resets
    // the flag. ApplyPerk adds on each call, so the buff sums must be cleared between two calls.
    IsActive = IsActive || IsUnlocked;
    if (IsActive) perk->perkScriptable->ApplyPerk(pet);
}

TimedPerk::TimedPerk(const TimedPerkState& state)
    : perk(DatabaseRegistry::Get<PetPerkDatabase>()->GetByGuid(state.perkId)), uses(state.uses) {
    if (!perk) throw UnknownPetContent("Perk with ID " + state.perkId + " not found");
}

TimedPerkState TimedPerk::ToState() const {
    return {.perkId = perk->guid, .uses = uses};
}

}  // namespace game
