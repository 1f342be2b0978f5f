/*
 * Casts spells by button, by auto-fight or straight from a spell's prefab, and compares the
 * damage, stats, mana and cooldowns that follow with numbers worked out from the spell data. Cast
 * leaves the hero with a single level 1 spell, waits out its cooldown and taps its button, then
 * returns the data for those sums. Several tests end by looking for spells or projectiles still in
 * the world, as a finished or interrupted cast must leave none behind.
 */
#include "engine/animation/animator.h"
#include "hero/combat/auto_attacker.h"
#include "hero/combat/projectile.h"
#include "hero/enhancements/enhancement_logic.h"
#include "hero/hero_fixture.h"
#include "hero/spells/spell.h"
#include "hero/spells/spell_service.h"
#include "hero/view/player_animation.h"

namespace game {
namespace {

class Spells : public HeroTest {
protected:
    static SpellService& Service() { return *SpellService::Instance; }
    static SpellData& Data(const std::string& name) { return engine::Resources::Require<SpellData>("Spells/" + name); }

    /// Grants it at level 1, in place of all others, and taps its button.
    const SpellData& Cast(const std::string& name) {
        const SpellData& spell = Data(name);
        Service().ClearSpells();
        Service().RemoveSpell(spell);
        Service().AddSpell(spell, 1);
        // The spell may still be cooling down after an earlier cast, so the tap has to wait for
        // it.
        game->Until("the shared cooldown", [&] { return Service().GetCooldown(spell) <= 0; });
        game->Tap(fmt::format("skill-btn-{}", spell.skillBtnId));
        return spell;
    }

    // A buff counts as a leftover too while it runs, since its Spell hangs below the hero's view.
    static bool HasLeftovers() { return engine::World::FindFirst<Spell>() || engine::World::FindFirst<Projectile>(); }
};

TEST_F(Spells, EachDamageSpellHitsTheWayTheHeroFacesAndCleansUp) {
    // baseValues is how many times the base value goes into one hit, hits how often the one enemy
    // is struck. A level 1 duration of 3.5 would give floor(3.5) + 1 = 4 hits.
    const struct {
        const char* name;
        float baseValues, hits;
    } spells[] = {{"Cleave", 1, 1},
                  {"BladeStrike", 1, 1},
                  {"LightningOrb", 2, 1},
                  {"TripleShot", 2, 1},
                  {"LightningStrike", 1, std::floor(AtLevel(Data("LightningStrike").maxTargets, 1)) + 1},
                  {"ArrowBarrage", 1, std::floor(AtLevel(Data("ArrowBarrage").duration, 1)) + 1}};
    for (const auto& [name, baseValues, hits] : spells) {
        for (const int facing : {1, -1}) {
            SCOPED_TRACE(fmt::format("{} facing {}", name, facing));
            // A fresh arena for each cast, so that damage, facing and the earlier enemy do not
            // carry over.
            game->GoTo(Arena);
            Hero().View()->Scale(facing);
            const auto& enemy = Dummy(Hero().Position() + engine::Vec2{2.5f * static_cast<float>(facing), 0});
            const SpellData& spell = Cast(name);
            game->Wait(8);

            // With baseValues 2, a base value of 10 and a percentDamage of 1.25, one hit is (100 +
            // 20) * 1.25 = 150.
            const float hit = (100 + baseValues * AtLevel(spell.baseValue, 1)) * AtLevel(spell.percentDamage, 1);
            EXPECT_NEAR(DamageTo(enemy), hits * hit, 0.1f);
            EXPECT_FALSE(HasLeftovers());
            EXPECT_EQ(Hero().PlayerAnimation().CurrentWeaponType(), weapon_pose::Unarmed);
        }
    }
}

TEST_F(Spells, AProjectileHurtsNoMoreThanItsTargets) {
    const int targets = engine::FloorToInt(AtLevel(Data("Cleave").maxTargets, 1));
    std::vector<EnemyNpcController*> pack;
    // Two more than can be hit, all on one spot, so that the limit and not the reach of the blow
    // spares some.
    for (int i = 0; i < targets + 2; ++i) pack.push_back(&Dummy({14.5f, 0}));
    Cast("Cleave");
    game->Wait(1);
    EXPECT_EQ(std::ranges::count_if(pack, [](const auto* enemy) { return DamageTo(*enemy) > 0; }), targets);
}

TEST_F(Spells, EachBuffRaisesItsStatForItsDuration) {
    const std::pair<const char*, Stat> buffs[] = {{"DragonSoul", Stat::PAtk},  {"LastStand", Stat::MaxHp},
                                                  {"IceArmor", Stat::PDef},    {"Dodge", Stat::Evasion},
                                                  {"RapidFire", Stat::AtkSpd}, {"LightningOverload", Stat::CritChance}};
    for (const auto& [name, stat] : buffs) {
        SCOPED_TRACE(name);
        const float before = StatOf(stat);
        const SpellData& spell = Cast(name);
        EXPECT_NE(Hero().View()->GetComponentInChildren<Spell>(), nullptr);
        // Checked half a second before and after the end: a duration of 10 s is looked at after
        // 9.5 and 10.5 s.
        game->Wait(AtLevel(spell.duration, 1) - 0.5f);
        EXPECT_GT(StatOf(stat), before);
        if (stat == Stat::MaxHp) {
            EXPECT_EQ(Record().Health, StatOf(stat));
        }
        game->Wait(1);
        EXPECT_EQ(StatOf(stat), before);
        EXPECT_FALSE(HasLeftovers());
    }
}

TEST_F(Spells, AutomaticCastsNeedAutoFightManaATurnAndSometimesAnEnemy) {
    const SpellData &cleave = Data("Cleave"), &soul = Data("DragonSoul"), &stand = Data("LastStand");
    // A cast also makes the other spells wait a little; the mark of 1.5 s tells a spell's own
    // cooldown from that shared one.
    const auto wasCast = [](const SpellData& spell) { return Service().GetCooldown(spell) > 1.5f; };
    for (const SpellData* spell : {&cleave, &soul, &stand}) Service().AddSpell(*spell, 1);
    game->Wait(1);
    EXPECT_FALSE(wasCast(soul));

    Record().Mana = 0;
    Hero().StartAutoFight();
    game->Step();
    EXPECT_FALSE(wasCast(soul));

    Record().Mana = 500;
    game->Step();
    EXPECT_TRUE(wasCast(soul));
    EXPECT_EQ(Record().Mana, 500 - AtLevel(soul.manaCost, 1));
    // The second buff has to wait its turn after the first: not yet cast after 1.3 s, but cast by
    // 4.3 s.
    game->Wait(1.3f);
    EXPECT_FALSE(wasCast(stand));
    game->Wait(3);
    EXPECT_TRUE(wasCast(stand));
    // Cleave has had auto-fight and mana as well but wants an enemy, and there is none yet.
    EXPECT_FALSE(wasCast(cleave));

    Dummy({15, 0});
    game->Until(
        "a cleave", [&] { return wasCast(cleave); }, 5);
}

TEST_F(Spells, AFallenHeroCastsNothing) {
    Hero().TakeDamage(1e6f);
    const float mana = Record().Mana;
    const SpellData& orb = Cast("LightningOrb");
    game->Wait(1);
    EXPECT_LE(Service().GetCooldown(orb), 0);
    EXPECT_EQ(Record().Mana, mana);
    EXPECT_EQ(Hero().View()->mainAnimator->StateName(), "Die");
    EXPECT_FALSE(HasLeftovers());
}

TEST_F(Spells, AddedLevelsReplaceThoseOfTheSameSource) {
    const SpellData& cleave = Data("Cleave");
    UpgradeSpellEnhancementLogic first(cleave, "First"), second(cleave, "Second");
    Service().AddSpell(cleave, 3);
    first.Execute(1);
    second.Execute(2);
    // This takes the place of the first source's 1: 3 + 2 + 2 = 7, where adding up would give 8.
    first.Execute(2);
    EXPECT_EQ(Service().GetTotalLevelForSpell(Service().ActiveSpells().at(0)), 7);
    second.Remove();
    EXPECT_EQ(Service().GetTotalLevelForSpell(Service().ActiveSpells().at(0)), 5);
}

TEST_F(Spells, DescriptionsShowTheFirstLevelAndWhatTheNextAdds) {
    // The prefab's own spellData is pointed here as well, or its texts would still speak of
    // LightningOrb's numbers. At level 1 the lines give 1 + 4 = 5 mana, 2 + 8 = 10 base value and
    // 0.25 + 1 = 125%.
    engine::Resources::Instance->Define("Spells/TestOrb", R"({
        "extends": "Spells/LightningOrb",
        "spellPrefab": {"components": {"LightningOrb": {"spellData": "Spells/TestOrb"}}},
        "manaCost": {"linearSlope": 1, "linearIntercept": 4}, "cooldown": {"linearSlope": 0, "linearIntercept": 7},
        "baseValue": {"linearSlope": 2, "linearIntercept": 8}, "percentDamage": {"linearSlope": 0.25, "linearIntercept": 1}
    })");
    const auto& orb = Data("TestOrb").spellPrefab;
    const TradableDescription unlearnt = orb->Description(0);
    EXPECT_EQ(unlearnt.Text,
              "Launches a lightning orb dealing 125% ATK + 10 damage to enemies in its path. CD: 7. Mana: 5");
    EXPECT_EQ(unlearnt.NextLevel, "+25% ATK and +2 magic damage");
    EXPECT_EQ(unlearnt.Manacost, "5 Mana");

    const TradableDescription upgrade = orb->AddLevelsDescription(2);
    EXPECT_EQ(upgrade.Text, "Increases Lightning orb ATK scaling");
    EXPECT_EQ(upgrade.StatDescriptions.at(0).NextLevelValue, "+75% ATK");

    Data("TestOrb").percentDamage = nullptr;
    EXPECT_EQ(orb->Description(3).NextLevel, "Maxed out");
}

TEST_F(Spells, TheSceneCanEndAtAnyMomentOfASwingOrASpell) {
    const auto interrupt = [&](const std::function<void(EnemyNpcController&)>& begin) {
        // Each count ends the scene at another point of the action, so whatever is pending is
        // caught at different stages.
        for (const int frames : {1, 8, 11, 16, 30}) {
            begin(Dummy({17, 0}));
            game->Step(frames);
            engine::World::LoadScene(Arena);
            game->Step(2);
            EXPECT_FALSE(HasLeftovers());
        }
    };
    for (const WeaponType type : engine::EnumValues<WeaponType>()) {
        interrupt([type](EnemyNpcController& enemy) {
            Hero().ApplyWeapon(type);
            Hero().AutoAttacker()->DoAttack(&enemy);
        });
    }
    for (const SpellData* spell : engine::Resources::LoadAll<SpellData>("Spells")) {
        // Cast from the prefab and not through the service's button, so the rounds need not wait
        // for a cooldown.
        interrupt([spell](EnemyNpcController&) { spell->spellPrefab->Cast(Hero().Transform(), 1); });
    }
    game->Wait(10);  // Whatever was still scheduled would go off by now.
}

}  // namespace
}  // namespace game
