/*
 * Pairs the hero's component and asset types with the names by which content refers to them. It is
 * one flat run of registrations, with no conditions and no state of its own. A type that content
 * is to name needs an entry here as well as its class.
 */
#include "hero/content_types.h"

#include "hero/combat/auto_attacker.h"
#include "hero/combat/complex_projectile.h"
#include "hero/combat/weapon_effects.h"
#include "hero/controls/joystick_controller.h"
#include "hero/controls/on_screen_controls.h"
#include "hero/damage/attack_receiver.h"
#include "hero/effects/status_effect.h"
#include "hero/effects/status_effect_tradable.h"
#include "hero/enhancements/enhancement_config.h"
#include "hero/enhancements/talent_tree.h"
#include "hero/movement/movement_control.h"
#include "hero/spells/area_spells.h"
#include "hero/spells/buff_spells.h"
#include "hero/spells/projectile_spells.h"
#include "hero/talent_reset_service.h"
#include "hero/view/damage_flash.h"
#include "hero/view/player_character.h"
#include "hero/view/post_effects.h"
#include "hero/view/skin_demo_controller.h"

namespace game {

// The strings are separate from the C++ names, and the compiler doesn't compare the two. Renaming
// a class leaves its string as it was, which keeps existing content working; changing the string
// means changing the content that uses it.
void RegisterHeroTypes(engine::ContentTypes& types) {
    types.Add<AttackReceiver>("AttackReceiver");
    types.Add<MovementControl>("MovementControl");
    types.Add<AutoAttacker>("AutoAttacker");
    // WeaponState and GatheringTool have no entries, because neither implements GetWeaponType and
    // so neither can be instantiated. Only the concrete weapons and tools are listed.
    types.Add<UnarmedWeapon>("UnarmedWeapon");
    types.Add<OneHandSwordWeapon>("OneHandSwordWeapon");
    types.Add<BowWeapon>("BowWeapon");
    types.Add<StaffWeapon>("StaffWeapon");
    types.Add<TwoHandSwordWeapon>("TwoHandSwordWeapon");
    types.Add<PickaxeWeapon>("PickaxeWeapon");
    types.Add<AxeWeapon>("AxeWeapon");
    types.Add<PlayerMeleeSwing>("PlayerMeleeSwing");
    // ProjectileDestructionHandler is not listed beside it: its callback is a C++ function that is
    // handed over through Initialize, which content could not supply.
    types.Add<Projectile>("Projectile");
    types.Add<ComplexProjectile>("ComplexProjectile");
    types.Add<ArrowProjectile>("ArrowProjectile");
    types.Add<SkillVisualEffect>("SkillVisualEffect");

    types.Add<PlayerCharacter>("PlayerCharacter");
    types.Add<PlayerAnimation>("PlayerAnimation");
    types.Add<AutoFightEnabler>("AutoFightEnabler");
    types.Add<ArrowSkin>("ArrowSkin");
    types.Add<SkinController>("SkinController");
    types.Add<WingsController>("WingsController");
    types.Add<WingsAnimatorSync>("WingsAnimatorSync");
    types.Add<SkinDemoController>("SkinDemoController");
    types.Add<DamageFlash>("DamageFlash");
    // The bar's SkillButton objects need no entry, since this component builds them itself from
    // the elements of its UI document.
    types.Add<OnScreenControls>("OnScreenControls");
    types.Add<JoystickController>("JoystickController");

    types.Add<SpellData>("SpellData");
    types.Add<BladeStrike>("BladeStrike");
    types.Add<Cleave>("Cleave");
    types.Add<DragonSoul>("DragonSoul");
    types.Add<LastStand>("LastStand");
    types.Add<IceArmor>("IceArmor");
    types.Add<LightningOrb>("LightningOrb");
    types.Add<LightningOverload>("LightningOverload");
    types.Add<LightningStrike>("LightningStrike");
    types.Add<LightningSpawner>("LightningSpawner");
    types.Add<ArrowBarrage>("ArrowBarrage");
    types.Add<Dodge>("Dodge");
    types.Add<RapidFire>("RapidFire");
    types.Add<TripleShot>("TripleShot");

    types.Add<EnhancementConfig>("EnhancementConfig");
    types.Add<EnhancementDatabase>("EnhancementDatabase");
    types.Add<TalentTreeScriptableObject>("TalentTreeScriptableObject");
    types.Add<TalentResetConfig>("TalentResetConfig");
    // The effect assets themselves; the config in the next entry loads them by this type and looks
    // them up by uid.
    types.Add<StatusEffectScriptable>("StatusEffectScriptable");
    types.Add<StatusEffectConfig>("StatusEffectConfig");
    types.Add<StatusEffectTradable>("StatusEffectTradable");
}

}  // namespace game
