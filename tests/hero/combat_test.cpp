/*
 * Plays out fights in the arena, from the tap or attack call through the swing to the damage, and
 * on to death and rising again. Most tests start an action through the hero's attacker or
 * receiver, let game time pass and then compare health, position, pose or log. The expected
 * numbers rest on the fixture's fixed stats: 100 attack, no defence, no critical hits and 1000
 * health. Several tests interrupt the sequence on purpose, by stopping it from inside a hit,
 * removing the target or killing the hero.
 */
#include "engine/animation/animator.h"
#include "hero/combat/auto_attacker.h"
#include "hero/damage/attack_receiver.h"
#include "hero/hero_fixture.h"
#include "hero/view/player_animation.h"
#include "progression/heroes/alternative_characters_service.h"
#include "support/sandbox.h"

namespace game {
namespace {

using Combat = HeroTest;

TEST_F(Combat, EachWeaponHitsATappedEnemyFromItsOwnReach) {
    const struct {
        std::optional<WeaponType> type;
        bool ranged, sweeps;
    } weapons[] = {{std::nullopt, false, false},
                   {WeaponType::OneHandedSword, false, false},
                   {WeaponType::Bow, true, false},
                   {WeaponType::Staff, true, false},
                   {WeaponType::TwoHandedSword, false, true}};
    for (const auto& [type, ranged, sweeps] : weapons) {
        SCOPED_TRACE(type ? engine::EnumName(*type) : "Unarmed");
        // Damage is counted from full health, so each weapon needs a newly loaded scene and its
        // own dummies.
        game->GoTo(Arena);
        Hero().ApplyWeapon(type);
        const auto& target = Dummy({19, 0});
        const auto& beside = Dummy({19.3f, 0});
        TapWorld({18.6f, 0.6f});
        game->Until(
            "a hit", [&] { return DamageTo(target) > 0; }, 10);
        // The hero starts at 12.5 and walks until the weapon reaches. A ranged one must stop more
        // than 3 units short of the target.
        EXPECT_EQ(target.Position().x - Hero().Position().x > 3, ranged);

        // An attack speed of 2 is one swing a second.
        game->Wait(3.5f);
        EXPECT_EQ(DamageTo(target), 400);
        EXPECT_EQ(DamageTo(beside), sweeps ? 400 : 0);
    }
}

TEST_F(Combat, AToolStaysInHandUntilTheWorkIsOver) {
    AutoAttacker& attacker = *Hero().AutoAttacker();
    attacker.SetAttack<PickaxeWeapon>();
    // Applied while the pickaxe is out, the staff must not show yet, but it has to be remembered
    // for the return to the default attack.
    Hero().ApplyWeapon(WeaponType::Staff);
    EXPECT_EQ(Hero().PlayerAnimation().CurrentWeaponType(), weapon_pose::Pickaxe);
    attacker.ReturnToDefaultAttack();
    EXPECT_EQ(Hero().PlayerAnimation().CurrentWeaponType(), weapon_pose::Staff);
    EXPECT_THROW(attacker.ApplyWeapon(static_cast<WeaponType>(4)), std::out_of_range);
}

/// Stops the hero's series from inside its second hit.
class Vein : public engine::Component, public IAutoAttackable {
public:
    void ReceiveAttack(const std::shared_ptr<Attack>&) override {
        // Runs while the attacker is still delivering this hit, so the attacker must cope with its
        // series ending under it.
        if (++hits == 2) HeroService::Instance->AutoAttacker()->StopAttacking();
    }
    // The qualifier is needed: a plain Position() would call this override again without end.
    engine::Vec2 Position() const override { return Component::Position(); }
    int hits = 0;
};

TEST_F(Combat, ASeriesCanBeStoppedFromInsideAHit) {
    auto& vein = engine::GameObject::Create("Vein").AddComponent<Vein>();
    Hero().AutoAttacker()->StartAttacking(&vein, 2);
    game->Wait(5);
    EXPECT_EQ(vein.hits, 2);
    EXPECT_FALSE(Hero().AutoAttacker()->IsSwinging);
}

TEST_F(Combat, ASwingOutlivesItsTarget) {
    for (const WeaponType type : {WeaponType::OneHandedSword, WeaponType::Bow, WeaponType::Staff}) {
        const support::CapturedLog log;
        Hero().ApplyWeapon(type);
        auto& target = Dummy({14, 0});
        Hero().AutoAttacker()->DoAttack(&target);
        // No frame has passed since the attack began, so the blow lands after its target is gone.
        // The reference must not be used from here on.
        target.GetObject().Destroy();
        game->Wait(1.2f);
        EXPECT_TRUE(log.Contains("AttackReceiver is destroyed")) << engine::EnumName(type);
        EXPECT_FALSE(Hero().AutoAttacker()->IsSwinging);
    }
}

TEST_F(Combat, HitsBelowOneVanishAndOthersGiveImmunity) {
    AttackReceiver& receiver = Hero().AttackReceiver();
    receiver.immuneTime = 0.5f;
    // All three arrive at the same moment. 0.99 does nothing and starts no immunity, 10 takes the
    // health from 1000 to 990, and 300 falls within the immunity that the 10 began.
    for (const float damage : {0.99f, 10.f, 300.f}) receiver.Recieve(std::make_shared<FlatAttack>(damage));
    EXPECT_EQ(Record().Health, 990);
    game->Wait(0.6f);
    receiver.Recieve(std::make_shared<FlatAttack>(1.f));
    EXPECT_EQ(Record().Health, 989);

    // Waits out the immunity again, so that only the switch to a net player can explain the
    // unchanged health.
    game->Wait(0.6f);
    receiver.SetNetPlayer();
    receiver.Recieve(std::make_shared<FlatAttack>(300.f));
    EXPECT_EQ(Record().Health, 989);
}

TEST_F(Combat, TheHeroFallsMidSwingStaysDownAndRisesInTown) {
    Hero().AutoAttacker()->DoAttack(&Dummy({14, 0}));
    // It stands on the hero, and one blow of 5000 is well above the 1000 health.
    Dummy(Hero().Position(), {{Stat::PAtk, 5000}});
    game->UntilShown("RessurectButton");
    EXPECT_EQ(Record().Health, 0);
    TapWorld({18.5f, 0.5f});
    game->Wait(10);
    EXPECT_EQ(Hero().View()->mainAnimator->StateName(), "Die");
    // Still exactly the spawn point: the tap on the ground must not move a dead hero.
    EXPECT_EQ(Hero().Position().x, 12.5f);

    game->Tap("RessurectButton");
    game->UntilScene("1.0");
    EXPECT_FALSE(Hero().isDead);
    EXPECT_EQ(Record().Health, StatOf(Stat::MaxHp));
    EXPECT_FALSE(game->IsShown("RessurectButton"));
}

TEST_F(Combat, EveryAreaHasAPlaceToRise) {
    // Pairs the scene of death with the scene where the hero rises; in 0.1 they are the same.
    for (const auto& [scene, town] : {std::pair{"2.1", "2.0"}, {"0.1", "0.1"}}) {
        game->GoTo(scene);
        Hero().TakeDamage(1e6f);
        game->Tap("RessurectButton");
        game->UntilScene(town);
    }
}

TEST_F(Combat, DeathFollowsTheHeroToAnotherSceneButNotToAnotherHero) {
    Hero().TakeDamage(1e6f);
    game->GoTo("1.0");
    EXPECT_TRUE(game->IsShown("RessurectButton"));
    EXPECT_EQ(Hero().View()->mainAnimator->StateName(), "Die");

    PlayerDataStorageService::Instance->Model().Heroes.CreateNewHero("Second");
    // Slot 1 is the hero created on the line above; the first one, still dead, is slot 0.
    AlternativeCharactersService::Instance->ChangeHeroTo(1);
    game->Wait(4);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_FALSE(game->IsShown("RessurectButton"));
    EXPECT_EQ(Hero().View()->mainAnimator->StateName(), "Idle_Unarmed");
}

}  // namespace
}  // namespace game
