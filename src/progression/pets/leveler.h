#pragma once

#include "engine/core/event.h"

namespace game {

class GrowthRate;
struct PetSaveData;

/// An experience counter over two fields of a pet's record.
class Leveler {
public:
    Leveler(const Leveler&) = delete;
    virtual ~Leveler() = default;

    engine::Event<> OnExperienceChanged;
    engine::Event<> OnLevelChanged;

    int Level() const { return _level; }
    virtual void SetLevel(int level) { _level = level; }
    float CurrentXp() const { return _xp; }
    void SetCurrentXp(float xp) { _xp = xp; }
    int MaxLevel() const { return _maxLevel; }
    float ExpToNextLevel() const;
    /// False when the counter was already at its maximum, in which case the experience is thrown away.
    bool AddExp(float amount);

protected:
    Leveler(int& level, float& xp, const GrowthRate& growthRate, int maxLevel);

private:
    int& _level;
    float& _xp;
    const GrowthRate& _growthRate;
    int _maxLevel;
};

/// A pet's level. It announces every single step.
class PetLeveler : public Leveler {
public:
    PetLeveler(PetSaveData& state, const GrowthRate& growthRate, int maxLevel);

    void SetLevel(int level) override;
};

/// A pet's tier.
class PetTierLeveler : public Leveler {
public:
    PetTierLeveler(PetSaveData& state, const GrowthRate& growthRate, int maxTier);
};

}  // namespace game
