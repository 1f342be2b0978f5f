/*
 * Plays boss fights in booted scenes and checks what surrounds the attacks: chests and their
 * price, leaving or losing a fight, harm after the boss's death, and whether the chest can be
 * seen. The hero is placed and healed by the helpers of Arena, whose waits return the worst hit as
 * a share of full health, so a result of 0 means that nothing touched him. The parameterised
 * suites run one body over the same six boss scenes.
 */
#include "bosses/arena.h"
#include "economy/trading/trader.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "hero/spells/spell_data.h"
#include "hero/spells/spell_service.h"
#include "world/bosses/blue_dragon/blue_dragon_boss.h"
#include "world/bosses/boss.h"
#include "world/bosses/easter/easter_boss.h"

namespace game {
namespace {

using namespace engine;

class Bosses : public Arena {
protected:
    /// Puts a boss that has no arena of its own into the crab's.
    template <class T>
    T& Place(const std::string& name) {
        // The crab goes before the other boss comes, so that the hero faces one boss and a search
        // by type finds the right one.
        Enter<BossBase>("1.boss.crab").GetObject().Destroy();
        T& boss = Resources::Require<Prefab>("Prefabs/Bosses/" + name).Instantiate({6, -5}).RequireComponent<T>();
        game->Step();
        return boss;
    }
};

TEST_F(Bosses, TheWardenSwingsCastsAndLeavesAFreeChest) {
    auto& boss = Place<Boss>("Warden");
    const auto playing = [&](const char* state) {
        return [&boss, state] { return boss.Animator->StateName() == state; };
    };
    StandAt(3);
    // The wait ends in the frame in which the swing starts, because ExpectStrike counts from the
    // present. With 1.7 it wants no harm for 1.6 seconds and then a hit within the next 0.4.
    WorstHitUntil(playing("Attack"));
    ExpectStrike("warden-swing", 1.7f);
    StandAt(-2);
    WorstHitUntil(playing("Cast"));
    ExpectStrike("warden-spell", 1.2f);
    WorstHitUntil(playing("Idle"));

    // With no cooldown and no idle time left, a living boss would be free to attack at once, which
    // gives the quiet three seconds after the kill their meaning.
    boss.attackCd = boss.spellCd = boss.minimumIdleTime = 0;
    Kill(boss);
    EXPECT_EQ(WorstHitIn(3), 0) << "the dead start no attacks";
    EXPECT_EQ(boss.Animator->StateName(), "Die");

    game->Reach(World::FindFirst<BossChest>()->GetObject());
    game->UntilShown("btn-unlock-1");
    Picture("warden-chest");
    EXPECT_EQ(game->TextOf("btn-unlock-1"), "Open Chest");
    // A chest without a price offers a single button and shows neither the bulk choices nor a
    // count of keys.
    for (const char* hidden : {"btn-unlock-5", "btn-unlock-50", "keycount"}) EXPECT_FALSE(game->IsShown(hidden));
    game->Tap("btn-unlock-1");
    EXPECT_FALSE(World::FindAll<LootItem>().empty());
}

TEST_F(Bosses, TheEasterBossHasSpearsAndDropsLooseLoot) {
    auto& boss = Place<easter::EasterBoss>("Easter");
    const auto& spears = World::FindFirst<easter::EasterSpearsController>()->columns;
    WorstHitIn(6);
    StandAt(spears[1]->Position().x);
    // A column becomes active when its warning starts, so its indication time is the wind-up from
    // this frame on.
    WorstHitUntil([&] { return spears[1]->GetObject().IsActive(); });
    EXPECT_NEAR(ExpectStrike("easter-spears", spears[1]->indicationTime), 0.1f, 0.002f);

    Slay(boss);
    WorstHitIn(1.5f);
    Picture("easter-dead");
    EXPECT_FALSE(World::FindFirst<BossChest>());
    EXPECT_FALSE(World::FindAll<LootItem>().empty());
}

TEST_F(Bosses, AChestIsPaidForBeforeItOpensAndOpensOnce) {
    auto& boss = Enter<BossBase>("1.boss.crab");
    const MarketLot key = *boss.key;
    GameService::Instance->AddKill(boss.config->UniqueName(), 100);
    GiveKeys(key, 50);
    Kill(boss);
    game->Wait(4);
    BossChest& chest = *World::FindFirst<BossChest>();

    // Of 50 keys 6 remain: too few for the lot of 50, enough for the lot of 5. The one left over
    // could pay for another opening, so the last checks fail if the chest opens twice.
    Trader::Spend(key.acquiarable, 44);
    chest.Drop(50);
    EXPECT_FALSE(chest.IsLooted());
    game->Reach(chest.GetObject());
    game->UntilText("keycount", "6");
    Picture("chest-bulk");
    EXPECT_FALSE(game->IsShown("btn-unlock-50"));
    game->Tap("btn-unlock-5");
    EXPECT_EQ(key.acquiarable->GetCount(), 1);

    chest.Drop(1);
    chest.Interact();
    game->Step();
    EXPECT_EQ(key.acquiarable->GetCount(), 1);
    EXPECT_FALSE(game->IsShown("btn-unlock-1"));
}

class Retreat : public Arena, public testing::WithParamInterface<const char*> {};

// Even rounds leave by travelling away and odd rounds by dying. A hero who has already died in an
// even round takes the second way too.
TEST_P(Retreat, AFightCanBeLeftOrLostAtAnyMomentAndBegunAgain) {
    Enter<BossBase>(GetParam());
    for (int round = 0; round < 8; ++round) {
        BossBase& boss = *World::FindFirst<BossBase>();
        // Coming back must start the fight afresh, with none of the last round's wounds.
        ASSERT_EQ(boss.CurrentHealth, MaxHp(boss));
        // Each round stays longer and wounds the boss, so that it ends in another attack or phase.
        HeroService& hero = *HeroService::Instance;
        StandAt(boss.Position().x - 4);
        for (int second = 0; second < 4 + 3 * round && !hero.isDead; ++second) {
            // Round 0 lasts 4 seconds and round 7 lasts 25, so these wounds add up to at most
            // 25/27 of the boss's health and do not kill it by themselves.
            boss.TakeDamage(MaxHp(boss) / 27);
            hero.HealToFull();
            game->Wait(1);
        }

        if (round % 2 == 0 && !hero.isDead) {
            game->GoTo("1.2");
            Kill(*Living().front());  // Whoever listened for kills in the arena is gone.
        } else {
            hero.TakeDamage(hero.HeroVitality.Hp.Max());
            game->Wait(5);
            hero.Resurrect();
            // The hero comes back in the first scene of the same chapter: "2.boss.jotunn" leads to
            // "2.0".
            game->UntilScene(std::string(1, GetParam()[0]) + ".0");
        }
        game->Wait(3);
        game->GoTo(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, Retreat,
                         testing::Values("1.7", "1.boss.crab", "1.boss.dragon", "2.boss.mammoth", "2.boss.jotunn",
                                         "3.boss.bluedragon"));

class Aftermath : public Arena, public testing::WithParamInterface<const char*> {};

TEST_P(Aftermath, ABossKilledAtAnyMomentHurtsTheHeroNoMore) {
    Enter<BossBase>(GetParam());
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // A handle turns false once the body is destroyed, which the wait below relies on.
        const Handle<BossBase> boss = World::FindFirst<BossBase>();
        // Each round ends the fight later, so that the death comes in another attack.
        StandAt(boss->Position().x - 4);
        // The kill begins after 2.5 seconds in round 0 and after 11.6 in round 7.
        WorstHitIn(2.5f + 1.3f * static_cast<float>(round));
        for (int frame = 0; boss->alive; ++frame) {
            ASSERT_LT(frame, 3000) << "the boss does not die";
            // One blow of full health may only end a phase or meet a boss in flight, so it is
            // repeated in each frame. The draugr die as well, because the blue dragon stays in the
            // air while one lives.
            boss->TakeDamage(MaxHp(*boss));
            for (auto* draugr : Living<blue_dragon::Draugr>()) Kill(*draugr);
            game->Step();
        }
        StandAt(boss->Position().x - 4);
        EXPECT_EQ(WorstHitUntil([&] { return !boss; }), 0) << "something outlasts the boss";
        game->GoTo("1.2");
        game->GoTo(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, Aftermath,
                         testing::Values("1.7", "1.boss.crab", "1.boss.dragon", "2.boss.mammoth", "2.boss.jotunn",
                                         "3.boss.bluedragon"));

class ChestInSight : public Arena, public testing::WithParamInterface<std::tuple<const char*, engine::Vec2>> {};

TEST_P(ChestInSight, TheChestLandsInSightOfAHeroAtTheFarEnd) {
    const auto [scene, size] = GetParam();
    // The size is set before Enter boots the game.
    screenSize = size;
    BossBase& boss = Enter<BossBase>(scene);
    for (const char* spell : {"Cleave", "DragonSoul", "LastStand", "BladeStrike"})
        SpellService::Instance->AddSpell(Resources::Require<SpellData>(std::string("Spells/") + spell), 1);
    Kill(boss);
    game->Until("the chest", [] { return World::FindFirst<BossChest>() != nullptr; });
    // This is one unit inside the right edge of the area that confines the camera.
    StandAt(engine::Camera::Main()->confiner->Max().x - 1);
    game->Wait(5);
    EXPECT_TRUE(InPlainSight(World::FindFirst<BossChest>()->GetObject()));
    Picture(fmt::format("chest-{}-{}x{}", scene, size.x, size.y));
}

// Six scenes and three screen shapes make 18 cases, from 4:3 through 16:9 to an ultrawide 64:27.
INSTANTIATE_TEST_SUITE_P(Shapes, ChestInSight,
                         testing::Combine(testing::Values("1.7", "1.boss.crab", "1.boss.dragon", "2.boss.mammoth",
                                                          "2.boss.jotunn", "3.boss.bluedragon"),
                                          testing::Values(engine::Vec2{1024, 768}, engine::Vec2{1280, 720},
                                                          engine::Vec2{2560, 1080})));

}  // namespace
}  // namespace game
