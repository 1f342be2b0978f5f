/*
 * Checks what the player sees of the hero: animation states and weapon poses, the weapon drawing
 * in hand, and flashes and screen effects that fade. The tests set the view off directly or
 * through damage, equipment or a skin, and read the animator, sprite or camera values that result,
 * often again after game time has passed. A swing borrows a weapon pose and must give the old one
 * back when it ends.
 */
#include "economy/storages/player_equipment_service.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "hero/hero_fixture.h"
#include "hero/view/player_animation.h"
#include "hero/view/post_effects.h"
#include "progression/heroes/mtx_service.h"

namespace game {
namespace {

using View = HeroTest;
using Animation = HeroAnimation;

TEST_F(View, ASpellSwingHoldsOffOtherStatesThenGoesBackToTheWeaponInHand) {
    PlayerAnimation& animation = Hero().PlayerAnimation();
    const float swing = Hero().View()->mainAnimator->ClipLength("Attack_Unarmed");
    animation.SetWeaponType(weapon_pose::Bow);
    animation.PlayWeaponAnimation(Animation::Attack_Unarmed, weapon_pose::Staff);
    // Both calls are turned down while the swing lasts, so state and pose stay those of the spell.
    animation.Play(Animation::Run_Unarmed);
    animation.PlayIdle();
    EXPECT_EQ(animation.CurrentAnimationState(), Animation::Attack_Unarmed);
    EXPECT_EQ(animation.CurrentWeaponType(), weapon_pose::Staff);
    EXPECT_FALSE(animation.CanPlay());

    game->Wait(swing + 0.1f);
    EXPECT_EQ(animation.CurrentWeaponType(), weapon_pose::Bow);
    animation.Play(Animation::Run_Unarmed);
    EXPECT_EQ(animation.CurrentAnimationState(), Animation::Run_Unarmed);
}

TEST_F(View, AWeaponWithADrawingOfItsOwnIsHeldAsThatWhateverTheSkin) {
    const auto held = [] {
        return Hero().View()->GetObject().FindChild("WeaponLayer")->RequireComponent<engine::Animator>().Controller();
    };
    const auto wear = [](const char* item) {
        const auto stack = Give(item);
        const auto& items = Inventory().Items();
        // WearFromInventory takes a place in the inventory and not an item, so the new stack is
        // looked up first.
        const auto index = std::ranges::find(items, stack) - items.begin();
        ASSERT_TRUE(PlayerEquipmentService::Instance->WearFromInventory(static_cast<int>(index)));
    };
    const auto* stick = &Asset<engine::AnimatorController>("Animation/Hero/SharpStickWeapons");
    wear("SharpStick");
    EXPECT_EQ(held(), stick);
    MtxService::Instance->UnlockMtx(*MtxService::Instance->GetMtxById("luna-skin"), false);
    MtxService::Instance->EquipMtx("luna-skin");
    // SharpStick has a controller of its own, which the skin must not replace; StarterSword, worn
    // next, takes the skin's.
    EXPECT_EQ(held(), stick);
    wear("StarterSword");
    EXPECT_EQ(held(), &Asset<engine::AnimatorController>("Animation/Hero/LunaWeapons"));
}

TEST_F(View, ACharacterHiddenMidSwingPlaysAgainOnceShown) {
    PlayerAnimation& animation = Hero().PlayerAnimation();
    engine::GameObject& body = Hero().View()->GetObject();
    animation.SetWeaponType(weapon_pose::Bow);
    animation.PlayWeaponAnimation(Animation::Attack_Unarmed, weapon_pose::Staff);
    game->Step();
    // Hidden here, the swing cannot run to its end as usual, yet Staff must give way to Bow and
    // the hero must not stay locked.
    body.SetActive(false);
    game->Wait(1);
    body.SetActive(true);
    game->Step();

    EXPECT_TRUE(animation.CanPlay());
    EXPECT_EQ(animation.CurrentWeaponType(), weapon_pose::Bow);
    const float start = Hero().Position().x;
    TapWorld({start + 4, 0.5f});
    game->Wait(1);
    EXPECT_GT(Hero().Position().x, start + 1);
}

TEST_F(View, FlashesAndScreenPulsesFadeBackToRest) {
    const auto& sprite = Hero().View()->RequireComponent<engine::SpriteRenderer>();
    const engine::PostEffects& effects = engine::Camera::Main()->effects;
    Hero().TakeDamage(1);
    game->Step();
    EXPECT_GT(sprite.flashAmount, 0.5f);
    game->Wait(0.3f);
    EXPECT_EQ(sprite.flashAmount, 0);

    // The pulse begins at saturation -50 and contrast 50 and has partly faded after 0.3 s.
    PostEffectService::Instance->BladeStrike();
    game->Wait(0.3f);
    EXPECT_GT(effects.saturation, -50);
    PostEffectService::Instance->BladeStrike();  // Starts over from the full pulse.
    EXPECT_EQ(effects.saturation, -50);
    EXPECT_EQ(effects.contrast, 50);
    // The two effects run side by side: after 0.2 s the light is out while the restarted blade
    // pulse still fades, and 0.6 s after its restart that one is at rest too.
    PostEffectService::Instance->LightStrike();
    EXPECT_EQ(effects.exposure, 0.5f);
    game->Wait(0.2f);
    EXPECT_EQ(effects.exposure, 0);
    EXPECT_LT(effects.saturation, -1);
    game->Wait(0.4f);
    EXPECT_EQ(effects, engine::PostEffects{});
}

}  // namespace
}  // namespace game
