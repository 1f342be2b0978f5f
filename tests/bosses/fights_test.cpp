/*
 * Leads each boss through chosen attacks and checks when they hurt, how hard, how phases change
 * and what remains after death. Choose scripts the random draw of the boss's current state, so the
 * boss must be back in an idle state first, which is why many steps end by waiting for one.
 * ExpectStrike then has to follow closely, since it measures the wind-up from the moment it is
 * called. Where a sum of weights changes between two calls of Choose, the set of attacks on offer
 * has changed with it.
 */
#include "bosses/arena.h"
#include "engine/animation/animator.h"
#include "hero/combat/weapons.h"
#include "hero/effects/status_effect_service.h"
#include "world/bosses/blue_dragon/states.h"
#include "world/bosses/chomper/states.h"
#include "world/bosses/crab/states.h"
#include "world/bosses/dragon/states.h"
#include "world/bosses/jotunn/draurg.h"
#include "world/bosses/jotunn/states.h"
#include "world/bosses/mammoth/states.h"

namespace game {
namespace {

using namespace engine;
using Fight = Arena;

// The allowed error for shares of full health, the hero's or a boss's: 0.002 is 20 points in
// 10000.
constexpr float Tolerance = 0.002f;

TEST_F(Fight, Chomper) {
    using namespace chomper;
    auto& boss = Enter<ChomperBoss>("1.7");
    Picture("chomper-arrival");

    StandAt(8);
    // The draw is placed in the middle of its slot, here 10.5 / 110, so that rounding cannot tip
    // it into a neighbour's.
    Choose<ChompState>(boss, 10, 110);
    EXPECT_NEAR(ExpectStrike("chomper-bite", boss.chompTime + 0.909f), 0.24f, Tolerance);
    StandAt(4.5f);
    const float before = boss.CurrentHealth;
    game->Tap(boss.chomperHead->GetObject());
    WorstHitUntil([&] { return boss.CurrentHealth < before; });
    // The head takes more than twice the hero's attack power from a blow.
    EXPECT_GT(before - boss.CurrentHealth, 2 * PlayerStatsCollectionService::Instance->GetValue(Stat::PAtk));
    EXPECT_EQ(WorstHitUntilIn<IdleState>(boss), 0) << "the head can be hit from outside the bite";
    // The tapped head must not stay the hero's target once the bite is over.
    EXPECT_FALSE(TargetControlService::Instance->InteractionTarget);

    StandAt(2);
    Choose<RootState>(boss, 30, 70);
    EXPECT_EQ(World::FindAll<RootAttack>().size(), 3u);
    ExpectStrike("chomper-roots", boss.rootTelegraph);
    WorstHitUntilIn<IdleState>(boss);

    // A draw of 29 still gives the spit and 30 gave the roots, so the two calls test both sides of
    // the border between their weights. After the spit the sum drops by 20, from 70 to 50.
    Choose<SpitState>(boss, 29, 70);
    WorstHitIn(1.3f);
    Picture("chomper-spit");
    WorstHitUntil([] { return !Living<SpitGuy>().empty(); });
    StandAt(6.4f);
    EXPECT_GT(WorstHitIn(5), 0) << "gas";
    WorstHitUntil([] { return World::FindFirst<SpitProjectile>() != nullptr; });
    Picture("chomper-gas");
    ASSERT_TRUE(In<GasState>(boss));
    ASSERT_EQ(Living<SpitGuy>().size(), 1u);
    Kill(*Living<SpitGuy>()[0]);
    StandAt(2);
    game->Wait(1);
    // The gas depends on the creature that was spat out, and clears within a second of its death.
    EXPECT_TRUE(World::FindAll<GasCloud>().empty());
    Choose<RootState>(boss, 10, 50);  // No second spit in a row.

    Slay(boss);
    OpenChestOf(boss);
    game->Reach("Onward");
    game->UntilScene("1.8");
}

TEST_F(Fight, AChomperKilledWhileSpittingLeavesNothingBehind) {
    using namespace chomper;
    auto& boss = Enter<ChomperBoss>("1.7");
    StandAt(2);
    Choose<SpitState>(boss, 10, 70);
    // Half a second is early in the spit, before the creature is out. The six seconds after the
    // kill give a spawn that is still pending time to show itself.
    game->Wait(0.5f);
    Kill(boss);
    game->Wait(6);
    EXPECT_TRUE(World::FindAll<GasCloud>().empty());
    EXPECT_TRUE(World::FindAll<SpitGuy>().empty());
}

TEST_F(Fight, Crab) {
    using namespace crab;
    auto& boss = Enter<CrabBoss>("1.boss.crab");
    const float magic = boss.StatCollection->GetValue(Stat::MAtk);
    StandAt(5.5f);
    WorstHitUntilIn<PickState>(boss);  // The first phase never bashes.
    ExpectStrike("crab-geyser", 2.2f);
    WorstHitUntilIn<IdleState>(boss);

    // This blow takes 80% of the health at once, yet moves the crab on by a single phase.
    boss.TakeDamage(MaxHp(boss) * 0.8f);
    EXPECT_EQ(boss.currentPhaseCrabLevel, 1) << "one phase a hit";
    EXPECT_TRUE(In<DamageState>(boss));
    WorstHitUntilIn<ShieldBashState>(boss);
    EXPECT_NEAR(ExpectStrike("crab-bash", boss.currentPhaseCrab.TimeOfIdleBashAtk + 0.6f), 0.9f, Tolerance);

    // The health is already low enough for the last phase, so one point of damage brings it on, in
    // the middle of the bash. The shield's attack must be switched off with it.
    boss.TakeDamage(1);
    EXPECT_EQ(boss.currentPhaseCrabLevel, 2);
    EXPECT_FALSE(boss.ShieldAttack->GetObject().IsActive());
    // The bonus is added to the magic attack read at the start of the fight, so a bonus kept from
    // the phase before would make the sum too high.
    EXPECT_EQ(boss.StatCollection->GetValue(Stat::MAtk), magic + static_cast<float>(boss.currentPhaseCrab.ranAtck));
    StandAt(0);
    WorstHitUntilIn<PickState>(boss);
    ExpectStrike("crab-last-geyser", 2.2f);

    Slay(boss);
    boss.TakeDamage(1);  // An arrow in flight, after an overkill has ended the last phase.
    OpenChestOf(boss);
}

TEST_F(Fight, Dragon) {
    using namespace dragon;
    auto& boss = Enter<DragonBoss>("1.boss.dragon");
    const Vec2 lair = boss.Position();
    StandAt(11);
    Choose<ClawAttackState>(boss, 99, 200);
    ExpectStrike("dragon-claw", 1.2f);
    WorstHitUntilIn<IdleState>(boss);

    StandAt(5);
    Choose<FireBreathAttackState>(boss, 0, 200);
    ExpectStrike("dragon-breath", 1.3f);
    WorstHitIn(1);

    // This column is of the second wave only.
    const auto& columns = *boss.columnsController;
    StandAt(columns.columns[16]->Position().x);
    Choose<DanceState>(boss, 100, 200);
    // The second wave starts one rotation tick after the first, and its columns then give their
    // own warning.
    ExpectStrike("dragon-dance", columns.baseRotationTick + columns.columns[16]->indicationTime);
    WorstHitUntilIn<IdleState>(boss);

    Choose<AscendingState>(boss, 180, 200);
    WorstHitUntilIn<FlyingIdleState>(boss);
    boss.TakeDamage(MaxHp(boss));
    // A flying dragon survives even a blow of its full health.
    ASSERT_TRUE(boss.alive);
    WorstHitIn(2);
    Picture("dragon-hover");
    Choose<FlyingAttackState>(boss, 39, 40);
    WorstHitIn(4.2f);
    Picture("dragon-sweep");
    EXPECT_GT(WorstHitUntilIn<FlyingIdleState>(boss), 0);
    // After the sweep the sum has grown from 40 to 80, and 40 is the first draw that lands the
    // dragon.
    Choose<DescendingState>(boss, 40, 80);
    WorstHitUntilIn<IdleState>(boss);
    // The comparison is exact, so that flights cannot shift the dragon's place bit by bit.
    EXPECT_EQ(boss.Position(), lair);

    // Columns that are still smouldering when the body has gone have nobody to erupt for.
    for (const auto& column : columns.columns) column->indicationTime = 6;
    Choose<DanceState>(boss, 100, 200);
    Slay(boss);
    OpenChestOf(boss);
    game->Reach("Onward");
    game->UntilScene("2.0");
}

TEST_F(Fight, Mammoth) {
    using namespace mammoth;
    auto& boss = Enter<MammothBoss>("2.boss.mammoth");
    // Works a vein until its bolt stuns the boss. A vein must be standing, so this can only follow
    // a slam.
    const auto mineVein = [&] {
        game->Reach(World::FindFirst<IceVein>()->GetObject());
        WorstHitUntilIn<StunState>(boss);
    };
    StandAt(7.5f);
    Choose<TuskState>(boss, 0, 200);
    ExpectStrike("mammoth-tusk", 2.1f);
    WorstHitUntilIn<IdleState>(boss);

    StandAt(3);
    Choose<PunchState>(boss, 99, 200);
    ExpectStrike("mammoth-punch", 2.85f);
    WorstHitIn(1);

    StandAt(7.5f);
    Choose<SlamState>(boss, 159, 200);
    EXPECT_NEAR(ExpectStrike("mammoth-slam", 1.8f), 0.9f, Tolerance);
    WorstHitIn(1);
    Picture("mammoth-icicles");
    WorstHitIn(1.5f);
    ASSERT_EQ(World::FindAll<IceVein>().size(), 3u);

    Choose<RoarState>(boss, 108, 228);
    EXPECT_GT(StatusEffectService::Instance->GetDuration("MammothSlow"), 0);
    const float firstChill = WorstHitIn(1);
    // The chill grows the longer the roar goes on: the worst hit of the next eight seconds exceeds
    // that of the first.
    EXPECT_GT(WorstHitIn(8), firstChill);
    Picture("mammoth-roar");
    mineVein();
    Picture("mammoth-stun");
    // The stun ends the roar, and both the slow and the harm must end with it.
    EXPECT_EQ(StatusEffectService::Instance->GetDuration("MammothSlow"), 0);
    EXPECT_EQ(WorstHitUntilIn<IdleState>(boss), 0);

    StandAt(-3);
    Choose<HoofState>(boss, 52, 132);
    WorstHitIn(0.2f);
    Picture("mammoth-stamp");
    mineVein();
    EXPECT_EQ(WorstHitUntilIn<IdleState>(boss), 0) << "the stun cancels the charge";

    Slay(boss);
    OpenChestOf(boss);
}

TEST_F(Fight, TheMammothsChargeKillsAndTramplesTheVeins) {
    using namespace mammoth;
    auto& boss = Enter<MammothBoss>("2.boss.mammoth");
    const Vec2 home = boss.Position();
    Choose<SlamState>(boss, 0, 100);
    // The wait covers the slam, the fall of the icicles and the return to idle that the next
    // choice needs.
    WorstHitIn(4.9f);
    Choose<HoofState>(boss, 48, 128);
    WorstHitUntilIn<RunState>(boss);
    const float health = boss.CurrentHealth;
    boss.ReceiveAttack(MakeHeroAttack(MaxHp(boss), 1));
    EXPECT_EQ(boss.CurrentHealth, health) << "the charge passes through the hero's blows";
    // From here on the waits do not heal the hero, so that the charge can kill him.
    game->Wait(0.5f);
    Picture("mammoth-charge");
    game->Until("the return", [&] { return In<IdleState>(boss); });
    EXPECT_TRUE(HeroService::Instance->isDead);
    EXPECT_TRUE(World::FindAll<IceVein>().empty());
    EXPECT_EQ(boss.Position(), home);

    // Only a vein's bolt ends a roar, so none begins without one; the draw of a roar goes to the stamp.
    ASSERT_EQ(boss.availableNodes, 2);
    // In the next test a draw of 20 with veins standing gives the roar.
    Choose<HoofState>(boss, 20, 132);
}

TEST_F(Fight, TheMammothsIciclesFreezeOnTheFloorAndNothingOfItOutlastsIt) {
    using namespace mammoth;
    auto& boss = Enter<MammothBoss>("2.boss.mammoth");
    StandAt(-1.5f);
    const float floor = HeroService::Instance->Position().y;
    Choose<SlamState>(boss, 0, 100);
    // These draws are scripted after Choose, which sets a script of its own, and before the
    // icicles take their places.
    Random::Script({0.5, 0.05, 0.95});  // One icicle falls on the hero.
    WorstHitIn(4.9f);
    const auto veins = World::FindAll<IceVein>();
    ASSERT_EQ(veins.size(), 3u);
    // An icicle stopped by the hero's body would freeze above the floor, so each vein's height is
    // compared with the floor under his feet.
    for (const IceVein* vein : veins)
        EXPECT_NEAR(vein->Position().y, std::nearbyint(floor), 0.5f) << vein->Position().x;

    // Killed while it roars, it takes its chill and its slow along.
    Choose<RoarState>(boss, 20, 128);
    WorstHitIn(1);
    boss.TakeDamage(MaxHp(boss));
    // No frame is played between the blow and this check, so the slow must be lifted by the death
    // itself.
    EXPECT_EQ(StatusEffectService::Instance->GetDuration("MammothSlow"), 0);
    EXPECT_EQ(WorstHitIn(2), 0) << "the chill outlasts the boss";
}

TEST_F(Fight, Jotunn) {
    using namespace jotunn;
    auto& boss = Enter<JotunnBoss>("2.boss.jotunn");
    StandAt(0);
    Choose<BreathInState>(boss, 150, 351);
    ExpectStrike("jotunn-breath", boss.BreathInDuration + 0.27f);
    WorstHitUntilIn<IdleState>(boss);

    Choose<LaserAttackState>(boss, 250, 351);
    // The hero moves only after the laser has been chosen. The step costs one frame, which the 0.1
    // seconds of slack in ExpectStrike absorb.
    StandAt(2);
    ExpectStrike("jotunn-laser", boss.LaserChargeDuration + 0.35f);
    WorstHitUntilIn<IdleState>(boss);

    StandAt(7);
    // The same draw, 150 of 351, gave the breath when the hero stood at 0.
    Choose<FistSwingState>(boss, 150, 351);
    ExpectStrike("jotunn-swing", boss.FistSwingDuration + 0.3f);
    WorstHitUntilIn<IdleState>(boss);

    // A fist that is left alone goes home.
    Choose<FistSlamInState>(boss, 0, 351);
    ExpectStrike("jotunn-slam", boss.FistSlamDuration + 0.833f);
    WorstHitUntilIn<IdleState>(boss);
    // A local position of zero means that the fist is back on its arm.
    EXPECT_EQ(boss.LeftArm().Fist().GetObject().LocalPosition(), Vec2{});

    Raise(Stat::PAtk, MaxHp(boss));
    Choose<FistSlamInState>(boss, 0, 351);
    FightUntil("the first fist's death", [&] { return !boss.LeftArm().alive; });
    // Losing the first fist costs the boss 30% of its full health.
    EXPECT_NEAR(boss.CurrentHealth / MaxHp(boss), 0.7f, Tolerance);

    // With no state the boss rests, so that no other hit makes the hero immune to the blast.
    boss.SetState(nullptr);
    StandAt(-5.5f);
    WorstHitUntil([] { return !Living<Draurg>().empty(); });
    const Handle<Draurg> geode = Living<Draurg>()[0];
    // The value is read now because the geode is gone once it has exploded.
    const float blast = geode->explodeAttack;
    WorstHitIn(2.5f);
    Picture("jotunn-geode");
    EXPECT_NEAR(WorstHitUntil([&] { return !geode; }), blast, Tolerance);

    // The boss was left without a state, so it needs one before the fight can go on.
    SwitchTo<IdleState>(boss);
    FightUntil(
        "the second fist's death", [&] { return !boss.RightArm().alive; }, 300);
    EXPECT_TRUE(boss.alive);
    // The second fist's death does not kill the boss at once. Its life drains away, within the
    // length of the death phase.
    FightUntil(
        "the drain", [&] { return !boss.alive; }, boss.DeathPhaseDuration);
    // Geodes can outlive the boss, so the hero fights on until none is left to disturb the walk to
    // the chest.
    FightUntil("the last geode", [] { return Living<Draurg>().empty(); });
    HeroService::Instance->StopAutoFight();
    OpenChestOf(boss);
    game->Reach("Onward");
    game->UntilScene("3.0");
}

TEST_F(Fight, BlueDragon) {
    using namespace blue_dragon;
    auto& boss = Enter<BlueDragonBoss>("3.boss.bluedragon");
    // The blow leaves 30% of the health, enough of a wound for the next phase, but the phase waits
    // for its time.
    boss.TakeDamage(MaxHp(boss) * 0.7f);
    EXPECT_EQ(boss.CurrentPhaseLevel, 0) << "a phase lasts for its least time";

    StandAt(8.5f);
    WorstHitUntilIn<ClawAttackState>(boss);
    ExpectStrike("bluedragon-claw", 1.2f);
    StandAt(4);
    WorstHitUntilIn<FireBreathAttackState>(boss);
    ExpectStrike("bluedragon-breath", 1.35f);

    for (const int phase : {1, 2}) {
        // Once the least time has passed, a single point of damage is enough to start the next
        // phase.
        WorstHitUntil([&] { return boss.TimeOfLife > static_cast<float>(boss.CurrentPhase.MinSecondsForPhase); });
        boss.TakeDamage(1);
        ASSERT_EQ(boss.CurrentPhaseLevel, phase);
        WorstHitUntilIn<FlyingIdleState>(boss);
        boss.TakeDamage(MaxHp(boss));
        WorstHitIn(4);
        Picture("bluedragon-flight" + std::to_string(phase));
        ASSERT_TRUE(In<FlyingIdleState>(boss));
        // The flight lasts as long as this draugr lives, and the boss cannot be killed during it.
        // The draugr's death brings the dragon down to the ground point of its new phase.
        ASSERT_EQ(Living<Draugr>().size(), 1u);
        Kill(*Living<Draugr>()[0]);
        WorstHitUntilIn<IdleState>(boss);
        EXPECT_EQ(boss.Position(), boss.CurrentPhase.GroundPoint->Position());
    }
    StandAt(-7);
    EXPECT_GT(WorstHitIn(1.2f), 0) << "a pillar";

    StandAt(4);
    Slay(boss);
    OpenChestOf(boss);
    // The pillars of the last phase must be gone by the time the chest has been opened.
    EXPECT_TRUE(World::FindAll<DragonPillar>(true).empty());
}

}  // namespace
}  // namespace game
