#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/stats/stat_modification.h"
#include "economy/stats/stat_modifier.h"
#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace game {

/// Defines a timed set of stat modifiers. A base value of 0 takes the strength that the effect is given.
class StatusEffectScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& f) override;

    std::string uid;
    bool debuff = false;
    engine::Sprite* icon = nullptr;
    std::vector<StatModification> statModifications;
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
