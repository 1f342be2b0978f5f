/*
 * Ties the members of the pet assets to the field names used in their data. Required marks names,
 * ids and references that have no usable default, while most of the plain fields start from a
 * value in the class.
 */
#include "progression/pets/pet_scriptable.h"

#include "engine/animation/animator_controller.h"
#include "engine/render/sprite.h"
#include "progression/pets/tier_stat_scriptable.h"

namespace game {

void PetStatsScriptable::Describe(engine::Fields& fields) {
    fields("followRadius", followRadius);
    fields("flySpeed", flySpeed);
    fields("lootPickupRadius", lootPickupRadius);
    fields("collectCooldown", collectCooldown);
    fields("orbitSpeed", orbitSpeed);
}

void PetSkinScriptable::Describe(engine::Fields& fields) {
    // The save lists unlocked skins by this guid, so a changed one is no longer found for older
    // saves.
    fields.Required("guid", guid);
    fields.Required("sprite", sprite);
    fields.Required("animator", animator);
    fields("hasSpecialEffect", hasSpecialEffect);
    fields("animatorTriggerString", animatorTriggerString);
    fields("minCooldown", minCooldown);
    fields("maxCooldown", maxCooldown);
}

void PetPerkCombinationScriptable::Describe(engine::Fields& fields) {
    fields("perks", perks);
}

void PetScriptable::Describe(engine::Fields& fields) {
    fields.Required("petName", petName);
    fields("defaultTier", defaultTier);
    fields("paid", paid);
    // PetData::AddPet reads the guid of this skin without a null check.
    fields.Required("defaultSkin", defaultSkin);
    fields.Required("petStats", petStats);
    fields.Required("perks", perks);
    // Order matters: PetReroller addresses a pet's stats by their place in this list.
    fields("stats", stats);
}

void PetDatabase::Describe(engine::Fields& fields) {
    fields("pets", _entries);
}

void PetSkinDatabase::Describe(engine::Fields& fields) {
    fields("skins", _entries);
}

void PetPerkDatabase::Describe(engine::Fields& fields) {
    fields("perks", _entries);
}

}  // namespace game
