#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/stats/stat_modification.h"
#include "economy/stats/stat_modifier.h"
#include "engine/assets/asset.h"
#include "engine/core/published.h"

namespace engine {
class Sprite;
}

namespace game {

/// Defines a timed set of stat modifiers. A base value of 0 takes the strength that the effect is given.
class StatusEffectScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::string uid;
    bool debuff = false;
    engine::Sprite* icon = nullptr;
    std::vector<StatModification> statModifications;
};

/// Finds the effects under "Spells/Buffs" by uid.
class StatusEffectConfig : public engine::Asset, public engine::Published<StatusEffectConfig> {
public:
    void Validate(engine::Problems& problems) override;

    /// Null for an unknown uid.
    StatusEffectScriptable* GetStatusEffectByKey(const std::string& uid);

private:
    const std::vector<StatusEffectScriptable*>& All();

    std::vector<StatusEffectScriptable*> _effects;
};

/// An effect at one strength, ready to be added to the hero.
struct StatusEffect {
    engine::OrderedMap<Stat, StatModifier> Effects;
    std::string Uid;
    float Value = 0;
};

namespace StatusEffectStorage {

/// The effects that code asks for by name.
namespace EffectUids {
inline constexpr const char* ChristmasBuff = "ChristmasBuff";
inline constexpr const char* IceArmorBuff = "IceArmorBuff";
inline constexpr const char* LightningOverloadBuff = "LightningOverloadBuff";
inline constexpr const char* DodgeBuff = "DodgeBuff";
inline constexpr const char* RapidFireBuff = "RapidFireBuff";
inline constexpr const char* DragonSoulBuff = "DragonSoulBuff";
inline constexpr const char* LastStandBuff = "LastStandBuff";
inline constexpr const char* MammothSlow = "MammothSlow";
}  // namespace EffectUids

/// None when no effect has that uid.
std::optional<StatusEffect> GetEffect(const std::string& uid, float value);

}  // namespace StatusEffectStorage

}  // namespace game
