/*
 * Loads and checks the status effect assets, and turns one of them into stat modifiers at a given
 * strength. GetEffect looks the asset up by uid and makes a modifier for each of its
 * modifications, marked with that uid as its source. It counts on the checks made in Describe:
 * each modification names a hero stat, and no stat comes twice.
 */
#include "hero/effects/status_effect.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"

namespace game {

namespace {

/// None for a stat of the account or of an event.
std::optional<Stat> HeroStatOf(const StatModification& modification) {
    const auto stat = modification.Stat.GetEnum();
    return std::holds_alternative<Stat>(stat) ? std::optional(std::get<Stat>(stat)) : std::nullopt;
}

}  // namespace

void StatusEffectScriptable::Describe(engine::Fields& fields) {
    fields.Required("uid", uid);
    fields("debuff", debuff);
    fields.Required("icon", icon);
    fields("statModifications", statModifications);
    for (const StatModification& modification : statModifications) {
        fields.Check(HeroStatOf(modification).has_value(), "an effect can change only the hero's stats");
        // The count includes the entry itself, so 1 means unique. StatusEffect keys its modifiers
        // by stat and has room for one each.
        fields.Check(std::ranges::count(statModifications, modification.Stat, &StatModification::Stat) == 1,
                     "an effect lists a stat twice");
    }
}

void StatusEffectConfig::Validate(engine::Problems& problems) {
    using namespace StatusEffectStorage::EffectUids;
    for (const std::string uid : {ChristmasBuff, IceArmorBuff, LightningOverloadBuff, DodgeBuff, RapidFireBuff,
                                  DragonSoulBuff, LastStandBuff, MammothSlow}) {
        if (!GetStatusEffectByKey(uid)) problems.Add("no effect has the uid " + uid);
    }
    for (const StatusEffectScriptable* effect : All()) {
        // The lookup returns the first match, so the second of two assets with one uid gets the
        // other asset back and is reported.
        if (GetStatusEffectByKey(effect->uid) != effect) problems.Add("two effects have the uid " + effect->uid);
    }
}

const std::vector<StatusEffectScriptable*>& StatusEffectConfig::All() {
    // Loaded on first use and kept from then on. While nothing is found, each call tries again.
    if (_effects.empty()) _effects = engine::Resources::LoadAll<StatusEffectScriptable>("Spells/Buffs");
    return _effects;
}

StatusEffectScriptable* StatusEffectConfig::GetStatusEffectByKey(const std::string& uid) {
    const auto& effects = All();
    const auto found = std::ranges::find(effects, uid, &StatusEffectScriptable::uid);
    return found == effects.end() ? nullptr : *found;
}

std::optional<StatusEffect> StatusEffectStorage::GetEffect(const std::string& uid, float value) {
    const StatusEffectScriptable* asset = StatusEffectConfig::Instance->GetStatusEffectByKey(uid);
    if (!asset) return {};
    StatusEffect effect{{}, uid, value};
    for (const StatModification& modification : asset->statModifications) {
        // With a strength of 0.2, a base value of 0 gives 0.2, while a base value of 5 stays 5.
        const float amount = modification.BaseValue != 0 ? modification.BaseValue : value;
        // The optional is read without a test, so the modification must name a hero stat.
        effect.Effects.Add(*HeroStatOf(modification),
                           StatModifier(amount, modification.ModificationType, uid, modification.isBuff));
    }
    return effect;
}

}  // namespace game
