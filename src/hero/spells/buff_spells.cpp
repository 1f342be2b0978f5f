/*
 * Casts the buffs of the hero and words their descriptions. A single `Cast` serves them: it reads
 * strength and duration for the level, hands the effect to the status effect service and makes a
 * visual with a lifetime of its own. The subclasses differ mainly in the effect and kind of visual
 * they pass to the constructor, and in their text.
 */
#include "hero/spells/buff_spells.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "hero/effects/status_effect_service.h"
#include "hero/hero_service.h"

namespace game {

namespace uids = StatusEffectStorage::EffectUids;

void BuffSpell::Cast(engine::GameObject& caster, int level) {
    const float duration = Value(&SpellData::duration, level);
    const auto effect = StatusEffectStorage::GetEffect(_effectUid, Value(&SpellData::baseValue, level));
    StatusEffectService::Instance->AddEffect(effect, duration, false);

    engine::GameObject& visual = OwnTemplate().Instantiate(&caster);
    // A visual that plays once goes when its animation state is over, however long the effect
    // lasts: with a state of 1.5 seconds and a buff of 10, it is gone after 1.5. Only this kind
    // needs an animator on the template.
    visual.Destroy(_visual == Visual::PlaysOnce ? visual.RequireComponent<engine::Animator>().StateLength() : duration);
}

TradableDescription BuffSpell::ComposeByStrength(const std::string& text, int level,
                                                 const std::string& gainSuffix) const {
    // The unrounded gain goes to `Compose`, and only the text uses the whole number. The suffix
    // follows the number directly, so it must bring its own space or percent sign: a gain of 5
    // with "% " and a stat name reads "+5% " and that name.
    const float gain = Gain(&SpellData::baseValue, level);
    return Compose(text, level, gain, "+" + Whole(gain) + gainSuffix);
}

DragonSoul::DragonSoul() : BuffSpell(uids::DragonSoulBuff, Visual::PlaysOnce) {}

TradableDescription DragonSoul::Description(int level) const {
    const std::string text =
        fmt::format("Empowers the caster with the soul of a dragon, temporarily increasing {} by {}% for {} seconds. ",
                    NameOf(Stat::PAtk), Strength(level), Duration(level));
    return ComposeByStrength(text, level, "% " + NameOf(Stat::PAtk));
}

LastStand::LastStand() : BuffSpell(uids::LastStandBuff, Visual::LastsWithEffect) {}

void LastStand::Cast(engine::GameObject& caster, int level) {
    // The effect is added before the healing, so that the raised maximum comes first. Both read
    // the same value at the same level, which keeps the two amounts equal.
    BuffSpell::Cast(caster, level);
    HeroService::Instance->Heal(Value(&SpellData::baseValue, level));
}

TradableDescription LastStand::Description(int level) const {
    const std::string text = fmt::format(
        "Grants the caster a burst of vitality, instantly increasing {} by {} and healing the caster for the same "
        "amount. ",
        NameOf(Stat::MaxHp), Strength(level));
    return ComposeByStrength(text, level, " " + NameOf(Stat::MaxHp));
}

IceArmor::IceArmor() : BuffSpell(uids::IceArmorBuff, Visual::LastsWithEffect) {}

TradableDescription IceArmor::Description(int level) const {
    const std::string text = fmt::format("Covers caster with ice for {} seconds increasing {} by {}. ", Duration(level),
                                         NameOf(Stat::PDef), Strength(level));
    return ComposeByStrength(text, level, " " + NameOf(Stat::PDef));
}

LightningOverload::LightningOverload() : BuffSpell(uids::LightningOverloadBuff, Visual::PlaysOnce) {}

TradableDescription LightningOverload::Description(int level) const {
    const std::string text =
        fmt::format("Gathers lightning around the caster for {} seconds making all attacks deal Critical damage. ",
                    Duration(level));
    // This buff is described by its duration, so the gain is taken from that and not from the
    // strength. One decimal keeps small steps visible: a gain of 0.5 reads "+0.5 sec duration".
    const float gain = Gain(&SpellData::duration, level);
    return Compose(text, level, gain, fmt::format("+{} sec duration", engine::format::Fixed(gain, 1)));
}

Dodge::Dodge() : BuffSpell(uids::DodgeBuff, Visual::LastsWithEffect) {}

TradableDescription Dodge::Description(int level) const {
    const std::string text = fmt::format(
        "Creates a protective shield around the caster, emanating a concealing mist. Increases {} by {} for {} "
        "seconds. ",
        NameOf(Stat::Evasion), Strength(level), Duration(level));
    return ComposeByStrength(text, level, " " + NameOf(Stat::Evasion) + " ");
}

RapidFire::RapidFire() : BuffSpell(uids::RapidFireBuff, Visual::PlaysOnce) {}

TradableDescription RapidFire::Description(int level) const {
    const std::string text = fmt::format("Empowers the caster, significantly increasing {} by {}% for {} seconds. ",
                                         NameOf(Stat::AtkSpd), Strength(level), Duration(level));
    // The gain shown covers strength alone. A change in duration appears only in the sentence
    // above.
    return ComposeByStrength(text, level, "% " + NameOf(Stat::AtkSpd));
}

}  // namespace game
