#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progression/pets/leveler.h"
#include "progression/pets/perks.h"

namespace game {

class PetScriptable;
class PetSkinScriptable;
class TierStatScriptable;

/// A stat that stands in for the one at that index of a pet's definition.
struct StatReroll {
    TierStatScriptable* NewStat = nullptr;
    int StatIndex = 0;
};

struct PetMovementStats {
    float flySpeed = 0, collectCooldown = 0;
};

/// A snapshot of a pet for the screens.
struct PetInfoDto {
    std::string PetName;
    int Level = 1;
    float CurrentXp = 0;
    /// The largest float at the highest level.
    float XpToNextLevel = 0;
    std::vector<RuntimePetPerk> Perks;
    /// The definition's, without the reroll.
    std::vector<TierStatScriptable*> Stats;
    std::optional<StatReroll> RerolledStat;
    engine::Sprite* PetIcon = nullptr;
    /// Null while the pet wears its default skin.
    engine::Sprite* SkinIcon = nullptr;
    float FlySpeed = 0, CollectCooldown = 0;
    int Tier = 1;
    /// Of the first timed perk; 0 and empty without one.
    int BuffUses = 0;
    std::string BuffText;
    float TierExp = 0;
};

/// One owned pet. It works on its saved record in place, and gives its stats to the hero whom it is with.
class Pet : public engine::Object, public std::enable_shared_from_this<Pet> {
public:
    /// Throws when no definition has the record's name. A timed perk that is unknown is logged and left out.
    explicit Pet(std::shared_ptr<PetSaveData> state);

    /// Raised when either kind of experience changes.
    static inline engine::Event<Pet&> OnPetUpdated;
    static inline engine::Event<Pet&> OnLevelUp;
    engine::Event<PetSkinScriptable&> OnSkinChanged;

    PetSaveData& State() const { return *_state; }
    const PetScriptable& Scriptable() const { return _scriptable; }
    Leveler& Level() { return _level; }
    const Leveler& Level() const { return _level; }
    Leveler& Tier() { return _tier; }
    const Leveler& Tier() const { return _tier; }
    PetBuffStorage& BuffStorage() { return _buffStorage; }
    PetSkinScriptable& Skin() const { return *_skin; }
    const std::vector<TimedPerk>& TimedPerks() const { return _timedPerks; }
    /// A locked pet cannot be merged away.
    bool Locked() const;
    void SetLocked(bool locked);
    bool IsInSlot() const;

    /// None also when the saved stat is no longer in the game; the definition's stat then applies.
    std::optional<StatReroll> GetRerolledStat() const;
    /// The stat that it gives at that index, rerolled or not.
    TierStatScriptable& StatAt(int index) const;
    PetMovementStats GetPetMovementStats() const;
    PetInfoDto GetPetInfo() const;

    void OnEquipped();
    void Unequip();
    /// Does nothing for a skin that the account has not unlocked.
    void ApplySkin(PetSkinScriptable& skin);
    /// None rolls the reroll back.
    void AddRerolledStat(const std::optional<StatReroll>& reroll);
    /// Does nothing when it already holds that perk.
    void AddTimedPerk(const TimedPerk& timedPerk);
    void RemoveTimedPerk(const PerkBase& perk);

private:
    void EnableStatsAndPerks();
    void Reequip();
    void OnTierGained();

    std::shared_ptr<PetSaveData> _state;
    const PetScriptable& _scriptable;
    PetLeveler _level;
    PetTierLeveler _tier;
    PetSkinScriptable* _skin;
    PetBuffStorage _buffStorage;
    std::vector<RuntimePetPerk> _runtimePerks;
    std::vector<TimedPerk> _timedPerks;
};

}  // namespace game
