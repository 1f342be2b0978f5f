/*
 * Plays an attack animation on the hero and, after a short wait, spawns the projectile that deals
 * the spell's damage. The wait runs as a routine on the caster's `PlayerCharacter`, since the
 * spell component itself sits on a template outside any scene. `Cleave` sets up a plain
 * `Projectile` itself, while the launcher spells share one path through `CastInPose` and `Launch`.
 * The level is fixed at the cast, but the curves are read after the wait.
 */
#include "hero/spells/projectile_spells.h"

#include "engine/core/log.h"
#include "hero/combat/complex_projectile.h"
#include "hero/view/player_animation.h"
#include "hero/view/player_character.h"

namespace game {

using engine::GameObject;
using engine::Handle;

namespace {

// The delays and `CleaveSeconds` are in seconds; the delays count from the start of the animation.
constexpr float CleaveDelay = 0.2f, CleaveSeconds = 0.3f, CleaveDistance = 1.5f;
constexpr float OrbDelay = 0.3f, ArrowDelay = 0.4f;

}  // namespace

void Cleave::Cast(GameObject& caster, int level) {
    caster.RequireComponent<PlayerAnimation>().Play(HeroAnimation::Attack_Unarmed, true, true);
    caster.RequireComponent<PlayerCharacter>().StartRoutine(Slash(&caster, level));
}

engine::Routine Cleave::Slash(Handle<GameObject> caster, int level) {
    co_await engine::Seconds(CleaveDelay);
    // The position is read after the wait, so the slash appears where the hero stands by then, not
    // where the cast began.
    auto* slash = OwnTemplate().Instantiate(caster->Position()).GetComponent<Projectile>();
    if (!slash) co_return;
    // Without speed the slash stays put, and its lifetime of 0.3 seconds is what limits it.
    slash->speed = 0;
    slash->maxLifetime = CleaveSeconds;
    // Curves yield fractions, so 2.9 targets count as 2. A spell without this curve passes 0.
    slash->maxTargets = engine::FloorToInt(Value(&SpellData::maxTargets, level));
    slash->damageMultiplier = Value(&SpellData::percentDamage, level);
    slash->additionalDamage = Value(&SpellData::baseValue, level);
    // The sign of the scale carries the facing: a hero with a scale of -1 gets a distance of -1.5.
    // Firing comes last, once the fields above are set.
    slash->Fire(*caster, CleaveDistance * caster->Scale().x);
}

std::string Cleave::Effect(int level) const {
    return fmt::format("Strikes enemies in front of the caster, dealing {} damage. ", Share(level));
}

std::string Cleave::NextLevel(int level) const {
    // `percentDamage` is a fraction, so a rise from 1.5 to 1.6 reads "+10%".
    return fmt::format("+{}% {} Damage", PercentGain(level), NameOf(Stat::PAtk));
}

// The animation and the routine start together, so `delay` has to match the moment in the clip
// when the shot leaves.
void LauncherSpell::CastInPose(GameObject& caster, int level, int pose, float delay) {
    caster.RequireComponent<PlayerAnimation>().PlayWeaponAnimation(HeroAnimation::Attack_Unarmed, pose);
    caster.RequireComponent<PlayerCharacter>().StartRoutine(Launch(&caster, level, delay));
}

engine::Routine LauncherSpell::Launch(Handle<GameObject> caster, int level, float delay) {
    co_await engine::Seconds(delay);
    auto* launcher = OwnTemplate().Instantiate(caster->Position()).GetComponent<ComplexProjectile>();
    if (!launcher) co_return;
    // The base value counts twice; the spells are balanced around that.
    const float baseValue = Value(&SpellData::baseValue, level);
    launcher->ConfigureProjectile({.flatDamage = baseValue,
                                   .damageMultiplier = Value(&SpellData::percentDamage, level),
                                   .additionalDamage = baseValue,
                                   .speed = Value(&SpellData::speed, level),
                                   .maxRange = Value(&SpellData::range, level),
                                   .maxTargets = engine::FloorToInt(Value(&SpellData::maxTargets, level)),
                                   .isMagic = spellData->isMagic});
    launcher->Cast(*caster);
}

void LightningOrb::Cast(GameObject& caster, int level) {
    CastInPose(caster, level, weapon_pose::Staff, OrbDelay);
}

std::string LightningOrb::Effect(int level) const {
    // Level 0 is raised to 1 here as in `Share`, so both numbers of an unlearnt spell describe the
    // same level.
    return fmt::format("Launches a lightning orb dealing {} + {} damage to enemies in its path. ", Share(level),
                       Whole(Value(&SpellData::baseValue, std::max(1, level))));
}

void TripleShot::Cast(GameObject& caster, int level) {
    CastInPose(caster, level, weapon_pose::Bow, ArrowDelay);
}

std::string TripleShot::Effect(int level) const {
    return fmt::format("Launches an arrow that pierce through enemies dealing {} damage. ", Share(level));
}

std::string TripleShot::NextLevel(int level) const {
    return fmt::format("+{}% Damage", PercentGain(level));
}

}  // namespace game
