/*
 * Casts the spells that hurt through a collider in the scene. One class plays two parts: `Cast`
 * runs on the spell itself and makes a copy, directly or through a spawner, while `LaunchPrefab`
 * runs on that copy to fix its damage and arm it. From then on the copy is driven by events of its
 * own animation, which show screen effects, toggle the collider and finally destroy it.
 */
#include "hero/spells/area_spells.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "hero/combat/weapons.h"
#include "hero/movement/path_finder_service.h"
#include "hero/view/player_animation.h"
#include "hero/view/post_effects.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

using engine::Animator;
using engine::Collider;

void AreaSpell::Validate(engine::Problems& problems) {
    // Nothing else here destroys a copy, so an animation without this event would leave it in the
    // scene.
    RequireComponent<Animator>().RequireEvents(problems, {"DestroyAfterEndAnimation"});
}

// Overrides must call this first version too, or their copies lose the subscription that ends
// them.
void AreaSpell::Awake() {
    AnimationEvent("DestroyAfterEndAnimation").Subscribe(this, [this] { GetObject().Destroy(); });
}

engine::Event<>& AreaSpell::AnimationEvent(std::string_view call) {
    return RequireComponent<Animator>().On(call);
}

void AreaSpell::LaunchPrefab(int level) {
    // Both values are read once at launch, so each attack this copy creates uses the level it was
    // cast at.
    _mainDamage = Value(&SpellData::baseValue, level);
    _additionalDamage = Value(&SpellData::percentDamage, level);
    RequireComponent<Collider>().SetEnabled(true);
}

std::shared_ptr<Attack> AreaSpell::CreateAttack() {
    return MakeHeroAttack(_mainDamage, _additionalDamage);
}

void BladeStrike::Describe(engine::Fields& fields) {
    AreaSpell::Describe(fields);
    fields("swift", _swift);
}

void BladeStrike::Awake() {
    AreaSpell::Awake();
    AnimationEvent("RunEffect").Subscribe(this, [] { PostEffectService::Instance->BladeStrike(); });
}

void BladeStrike::Cast(engine::GameObject& caster, int level) {
    caster.RequireComponent<PlayerAnimation>().Play(HeroAnimation::Attack_Unarmed);
    // The sign of the caster's x scale mirrors the offset: with `_swift` at (2, 0) and an x scale
    // of -1, the strike appears 2 units to the left. The scale is then copied, so that the strike
    // faces the same way.
    engine::GameObject& strike = OwnTemplate().Instantiate(caster.Position() + _swift * caster.Scale().x);
    strike.SetScale(caster.Scale());
    strike.RequireComponent<AreaSpell>().LaunchPrefab(level);
}

std::string BladeStrike::Effect(int level) const {
    return fmt::format("Strikes enemies with huge strike, dealing {} damage to all enemies in front of the warrior",
                       Share(level));
}

void LightningStrike::Describe(engine::Fields& fields) {
    AreaSpell::Describe(fields);
    fields.Required("lightningSpawner", _lightningSpawner);
}

void LightningStrike::Awake() {
    AreaSpell::Awake();
    AnimationEvent("PlayEffect").Subscribe(this, [] { PostEffectService::Instance->LightStrike(); });
}

void LightningStrike::Cast(engine::GameObject& caster, int level) {
    caster.RequireComponent<PlayerAnimation>().PlayWeaponAnimation(HeroAnimation::Attack_Unarmed, weapon_pose::Staff);
    // No copy of this spell is made here. The spawner is an object of its own that places the
    // bolts over time.
    _lightningSpawner.Instantiate().LaunchChain(Count(level), level);
}

std::string LightningStrike::Effect(int level) const {
    return fmt::format("Calls for {} Lightning Strikes, each dealing {} damage to random enemy ", Count(level),
                       Share(level));
}

void LightningSpawner::Describe(engine::Fields& fields) {
    fields("interval", _interval);
    fields.Required("lightningStrikePrefab", _lightningStrikePrefab);
}

void LightningSpawner::LaunchChain(int count, int level) {
    // The enemies are fetched anew for each round, so the choice is among those present at that
    // moment, and one enemy can be struck repeatedly. A round without enemies places no bolt but
    // still counts, so the chain ends even in an empty scene.
    const auto enemies = PathFinderService::Instance->GetAllEnemies();
    if (!enemies.empty()) {
        const EnemyNpcController* victim = enemies[engine::Random::Range(0, static_cast<int>(enemies.size()))];
        _lightningStrikePrefab.Instantiate(victim->Position()).LaunchPrefab(level);
    }
    if (count <= 0) return GetObject().Destroy();
    engine::Tween::Delay(this, _interval, [this, count, level] { LaunchChain(count - 1, level); });
}

void ArrowBarrage::Awake() {
    AreaSpell::Awake();
    AnimationEvent("SwiftCollider").Subscribe(this, &ArrowBarrage::SwiftCollider);
}

void ArrowBarrage::Cast(engine::GameObject& caster, int level) {
    caster.RequireComponent<PlayerAnimation>().PlayWeaponAnimation(HeroAnimation::Attack_Unarmed, weapon_pose::Bow);
    // The cast gives null both when no enemy is found and when the one found is of another type.
    // The rain then falls on the caster.
    const auto* enemy =
        dynamic_cast<EnemyNpcController*>(PathFinderService::Instance->FindClosestAliveEnemy(caster.Position()));
    engine::GameObject& rain = OwnTemplate().Instantiate(enemy ? enemy->Position() : caster.Position());
    // The call is virtual and reaches the override below, which also starts the timer for the end
    // of the rain.
    rain.RequireComponent<AreaSpell>().LaunchPrefab(level);
}

void ArrowBarrage::LaunchPrefab(int level) {
    AreaSpell::LaunchPrefab(level);
    engine::Tween::Delay(this, Value(&SpellData::duration, level), [this] { EndShacking(); });
}

// This flips the state instead of setting it, so the result depends on how many events came
// before. The launch leaves the collider on, the first event switches it off and the second on
// again.
void ArrowBarrage::SwiftCollider() {
    auto& collider = RequireComponent<Collider>();
    collider.SetEnabled(!collider.IsEnabled());
}

// The end of the duration only sets the animator's flag. The copy stays until the animation raises
// its destroying event.
void ArrowBarrage::EndShacking() {
    RequireComponent<Animator>().SetBool("IsEnd", true);
}

std::string ArrowBarrage::Effect(int level) const {
    return fmt::format(
        "Creates an Arrow Rain that deals {} damage to all enemies in area each second, lasts for {} seconds ",
        Share(level), engine::format::Shortest(Value(&SpellData::duration, level)));
}

}  // namespace game
