/*
 * Ties a hero's object together: installing it finds the components that other code reaches
 * through its handles, and contact with a hostile collider becomes an attack for the receiver.
 * Stats and damage are passed on to shared services. The rest concerns looks: mirroring, draw
 * order and the level-up effect, whose single routine handle lets a replay restart it.
 */
#include "hero/view/player_character.h"

#include "economy/stats/stats_collection_services.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/components/nickname.h"
#include "hero/combat/auto_attacker.h"
#include "hero/damage/attack_receiver.h"
#include "hero/hero_service.h"
#include "hero/movement/movement_control.h"
#include "hero/view/cosmetic_controllers.h"
#include "hero/view/damage_flash.h"
#include "hero/view/player_animation.h"

namespace game {

namespace {
// The routine waits this long by itself and never asks the animator, so a clip of another length
// needs a new value here.
constexpr float LevelUpSeconds = 2.583f;
}

void PlayerCharacter::Describe(engine::Fields& fields) {
    fields.Required("levelUpAnimator", levelUpAnimator);
}

void PlayerCharacter::Install() {
    mainCollider = &RequireComponent<engine::Collider>();
    attackReceiver = &RequireComponent<AttackReceiver>();
    damageFlash = &RequireComponent<DamageFlash>();
    playerAnimation = &RequireComponent<PlayerAnimation>();
    wingsController = &RequireComponent<WingsController>();
    skinController = &RequireComponent<SkinController>();
    mainAnimator = &RequireComponent<engine::Animator>();
    autoAttacker = &RequireComponent<AutoAttacker>();
    movementControl = &RequireComponent<MovementControl>();
    // Looked up rather than required, and among the children instead of on the hero itself.
    nickname = GetComponentInChildren<Nickname>(true);
}

SharedStats PlayerCharacter::GetStats() {
    return PlayerStatsCollectionService::Instance->GetAllStats();
}

void PlayerCharacter::TakeDamage(float damage) {
    HeroService::Instance->TakeDamage(damage);
}

void PlayerCharacter::OnTriggerStay(engine::Collider& other) {
    if (HeroService::Instance->IsDown()) return;
    // The attack may sit on a parent of the collider that was touched; a collider with none above
    // it is ignored. Contact is not rate-limited here: each call builds a new attack.
    if (auto* source = other.GetComponentInParent<IAttack>()) attackReceiver->Recieve(source->CreateAttack());
}

void PlayerCharacter::Scale(int facing) {
    // The name plate needs no turning back: world text is never drawn mirrored.
    GetObject().SetScale({static_cast<float>(facing), 1});
}

void PlayerCharacter::SetSortingOrder(int order) {
    // Taken before the loop, since the loop moves the body too. With the body at 5 and an order of
    // 20 the shift is 15, so a layer at 7 goes to 22 and stays in front.
    const int shift = order - RequireComponent<engine::SpriteRenderer>().sortingOrder;
    for (auto* layer : GetComponentsInChildren<engine::SpriteRenderer>(true)) layer->sortingOrder += shift;
}

void PlayerCharacter::PlayLevelUpAnimation() {
    // Without this, the wait of an earlier run would end during the new one and switch the effect
    // off too soon.
    _levelUp.Stop();
    _levelUp = StartRoutine(PlayLevelUpAnimationCoroutine());
}

engine::Routine PlayerCharacter::PlayLevelUpAnimationCoroutine() {
    levelUpAnimator->GetObject().SetActive(true);
    levelUpAnimator->Play("LevelUp");
    co_await engine::Seconds(LevelUpSeconds);
    levelUpAnimator->GetObject().SetActive(false);
}

void AutoFightEnabler::Start() {
    HeroService::Instance->StartAutoFight();
}

}  // namespace game
