/*
 * Tests the seasonal events: their tickets, timed levels, elites and the anniversary with its
 * statue. A test makes one event the running one, sets the event's own stats to exact values and
 * then enters its scene, in that order, so that the level starts with them. Most of the checks
 * gather around the moment a level ends, when enemies vanish, last kills are still to be paid and
 * loot is collected or left lying. Daily limits and saved phases are checked across day resets and
 * restarts.
 */
#include "economy/items/item.h"
#include "economy/loot/event_loot_service.h"
#include "economy/loot/loot_item.h"
#include "economy/stats/base_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "foundation/config/configs.h"
#include "foundation/config/growth_rate.h"
#include "foundation/time/daily_reset_service.h"
#include "hero/combat/auto_attacker.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "support/sandbox.h"
#include "world/bosses/boss_chest.h"
#include "world/characters/portal.h"
#include "world/events/anniversary.h"
#include "world/events/easter_event_service.h"
#include "world/events/elites.h"
#include "world/events/event_enemies.h"
#include "world/events/event_levels.h"
#include "world/world_fixture.h"

namespace game {
namespace {

using namespace engine;

// Begins in an ordinary scene, so that a test can set up its event before it enters the event's
// level.
class Events : public WorldTest {
protected:
    void SetUp() override {
        BootIn("1.0");
        Combat().currentLevel = 20;
    }

    /// Makes it the running event, with an item that always drops.
    static SeasonalEventConfig& Run(const std::string& name) {
        auto& event = Resources::Require<SeasonalEventConfig>("Events/" + name);
        // The others are switched off in the same pass, so a test may call this again to change
        // from one event to another.
        for (auto* other : Config<SeasonalEventListConfig>().seasonalEvents) other->active = other == &event;
        event.lootGrowthRate = &Resources::Create<GrowthRate>();
        // An intercept of 1 with the fresh growth rate's other values is what makes the drop
        // certain.
        event.lootGrowthRate->linearIntercept = 1;
        return event;
    }

    static void Set(EventStat stat, float value) {
        auto& stats = *EventStatsCollectionService::Instance;
        // Adds the gap between the wanted value and the present one: a stat at 1 that should be 10
        // gets a flat 9. Calling it again corrects from wherever the stat then stands.
        stats.AddModifier(stat, StatModifier(value - stats.GetValue(stat), StatModType::Flat, std::string("test")));
    }

    // Leaves out pickups that are already taken, because those can remain in the world for a
    // while.
    static long Lying(const Item* item) {
        return std::ranges::count_if(World::FindAll<LootItem>(),
                                     [&](LootItem* pickup) { return pickup->item == item && !pickup->Picked; });
    }
};

TEST_F(Events, TicketsStartAtTwoAndThenComeOneADayFromTheNextRunOn) {
    // Three bought tickets give the reset something to clear.
    EasterEventService::Instance->SetTicketsBoughtToday(3);
    DailyResetService::Instance->SimulateDayReset();
    EXPECT_EQ(Amount(CurrencyType::EventTicket), 2);
    EXPECT_EQ(EasterEventService::Instance->TicketsBoughtToday(), 0);

    // Three days away bring one ticket and not three: 2 + 1 = 3.
    game->Relaunch(TimeSpan::FromDays(3));
    game->Start();
    game->Wait(1);
    EXPECT_EQ(Amount(CurrencyType::EventTicket), 3);
}

TEST_F(Events, TheHarvestDropsItsItemUpToTheCapAndEndsWithAChestAndTheWayOut) {
    SeasonalEventConfig& event = Run("Harvest");
    // With 3 of 5 already collected today, two more may drop. Four kills must therefore leave two
    // items, although each one would drop its own.
    event.lootPerDay = 5;
    // Without a drop of its own, the pumpkin leaves only the event's item.
    Card("Pumpkin").drop = nullptr;
    EventLootService::Instance->SetCollectedToday(3);
    Set(EventStat::EasterAdditionalTime, 15);
    game->GoTo("1.event.harvest");
    const auto& level = *World::FindFirst<HarvestGameLevel>();
    // The stat adds its 15 seconds to the level's timer. The tolerance covers the time spent
    // arriving.
    EXPECT_NEAR(level.SecondsLeft(), level.timerSeconds + 15, 2);
    // No portal yet, which is what allows its appearance to serve as the sign of the end below.
    EXPECT_EQ(World::FindFirst<Portal>(), nullptr);
    for (int i = 0; i < 4; ++i) Kill(*Living().back());
    EXPECT_EQ(Lying(event.loot), 2);

    // The living are taken away without rewards. A body still falling has been rewarded at the end itself.
    FightUntil("the level's end", [] { return World::FindFirst<Portal>() != nullptr; });
    // Counted once the end has come: ten seconds later the number must be the same, or the enemies
    // taken away were paid for after all.
    const auto kills = GameService::Instance->GetAllKills();
    game->Wait(10);
    EXPECT_EQ(level.SecondsLeft(), 0);
    EXPECT_FALSE(HeroService::Instance->IsAutoFighting);
    EXPECT_TRUE(World::FindAll<EnemyNpcController>().empty());
    EXPECT_EQ(GameService::Instance->GetAllKills(), kills);
    EXPECT_EQ(World::FindAll<BossChest>().size(), 1u);
}

// The end takes away the bodies of the last kills, but not what they earned; in the Easter level their drops are
// collected with the rest, though they become pickable only after the end.
TEST_F(Events, KillsInALevelsLastMomentAreRewardedBeforeTheEndTakesTheBodies) {
    const struct {
        std::string event, scene;
        bool collects;
    } levels[] = {{"Harvest", "1.event.harvest", false}, {"Easter", "1.event.easter", true}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.scene);
        SeasonalEventConfig& event = Run(level.event);
        event.lootPerDay = 100;
        game->GoTo(level.scene);
        HeroService::Instance->StopAutoFight();
        const auto& timed = *World::FindFirst<TimedEventLevel>();
        // Runs up to the last frame of the countdown. The hero is healed in each frame because he
        // no longer defends himself.
        game->Until("the last moment", [&] {
            HeroService::Instance->HealToFull();
            return timed.SecondsLeft() <= playtest::Driver::FrameSeconds;
        });
        // These values are taken before the last blows, and all the later checks are differences
        // from them.
        const auto kills = GameService::Instance->GetAllKills();
        const float xp = Combat().currentXp;
        const long lying = Lying(event.loot);
        const int collected = EventLootService::Instance->CollectedToday();
        const auto dying = Living();
        ASSERT_FALSE(dying.empty());
        // Only an EventEnemy is sure to carry the event's item, so the loot is checked against
        // these and the kills against all.
        const auto carriers =
            std::ranges::count_if(dying, [](auto* enemy) { return dynamic_cast<EventEnemy*>(enemy); });
        for (EnemyNpcController* enemy : dying) {
            // One point each makes the experience equal to the number of kills. The blows are
            // repeated until death because some enemies lose less than they are dealt, and the
            // minimum of 1 keeps a blow from being empty.
            enemy->config->experience = 1;
            while (enemy->alive) enemy->TakeDamage(std::max(1.f, enemy->CurrentHealth));
        }
        // The single frame that was left: the level ends while the bodies are still falling.
        game->Step();
        EXPECT_EQ(timed.SecondsLeft(), 0);
        game->Wait(1);

        const auto count = std::ssize(dying);
        EXPECT_TRUE(World::FindAll<EnemyNpcController>().empty());
        EXPECT_EQ(GameService::Instance->GetAllKills(), kills + count);
        const float multiplier =
            PlayerStatsCollectionService::Instance->GetTotalExpMultiplierForSkill(SkillName::Combat);
        // Six deaths at a multiplier of 1.5 would have to give 9 points.
        EXPECT_FLOAT_EQ(Combat().currentXp - xp, static_cast<float>(count) * multiplier);
        if (level.collects) {
            // At least this many, since items that already lay on the ground are collected along
            // with the new ones.
            EXPECT_GE(EventLootService::Instance->CollectedToday(), collected + carriers);
            EXPECT_TRUE(
                std::ranges::all_of(World::FindAll<LootItem>(), [](LootItem* pickup) { return pickup->Picked; }));
        } else {
            EXPECT_GE(Lying(event.loot), lying + carriers);
        }
    }
}

TEST_F(Events, TheHarvestChestLandsInSightOfAHeroOnTheUpperFloor) {
    game->GoTo("1.event.harvest");
    HeroService::Instance->StopAutoFight();
    // Above the ground floor, to which a chest could fall out of his sight.
    PlaceHero({20, 1.5f});
    game->Until("the chest", [] {
        HeroService::Instance->HealToFull();
        return World::FindFirst<BossChest>() != nullptr;
    });
    game->Wait(3);
    // Guards the check that follows, which would prove nothing about the upper floor if the hero
    // had come down.
    EXPECT_GT(HeroService::Instance->Position().y, 0) << "the hero has left the upper floor";
    EXPECT_TRUE(InPlainSight(World::FindFirst<BossChest>()->GetObject()));
    SavePicture(*game, "harvest-end");
}

TEST_F(Events, ACountdownThatLandsExactlyOnZeroEndsAndCutsShortTheSwingAtAnEnemyThatItTakesAway) {
    // The comma makes the journey happen first, so the enemy is taken from the scene the hero has
    // arrived in.
    const Handle<EnemyNpcController> enemy = (game->GoTo("1.2"), Living().front());
    const support::CapturedLog log;
    // The timer is set again after the level is built, to the length of one frame. The first frame
    // then brings it to exactly 0 with nothing left over, and the level must take that as its end.
    Make(R"({"type": "Prefab", "components": {"EasterGameLevel": {"timerSeconds": 1}}})")
        .RequireComponent<EasterGameLevel>()
        .timerSeconds = playtest::Driver::FrameSeconds;
    // Begun before any frame runs, so that the enemy disappears in the middle of the swing.
    HeroService::Instance->AutoAttacker()->DoAttack(enemy.Get());
    game->Step(3);
    EXPECT_FALSE(enemy);
    game->Wait(1);
    // A swing whose target has gone must finish by itself, or the hero would stay caught in it,
    // and it must not log an error on the way.
    EXPECT_FALSE(HeroService::Instance->AutoAttacker()->IsSwinging);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Events, InTheEasterLevelOnlyEventStatsCountAndKillsHurtTheBoss) {
    const SeasonalEventConfig& event = Run("Easter");
    // A damage of 2 and no critical hits make the blow exact, whatever the hero's usual strength.
    Set(EventStat::EasterDamage, 2);
    Set(EventStat::EasterCritChance, -1);
    Set(EventStat::EasterEnemyBuffHp, 10);
    Set(EventStat::EasterBossDamage, 7);
    game->GoTo("1.event.easter");
    EasterCardEnemy& bunny = *Living<EasterCardEnemy>().front();
    // The buff multiplies the bunny's health by ten. The full attack must then take off just 2.
    const float full = 10 * Card("Bunny").Stats()->GetValue(Stat::MaxHp);
    bunny.ReceiveAttack(std::make_shared<PercentAttack>(bunny.GetStats(), 100.f));
    EXPECT_FLOAT_EQ(bunny.CurrentHealth, full - 2);

    const auto& boss = World::FindByName("Boss")->RequireComponent<EnemyNpcController>();
    const float bossHealth = boss.CurrentHealth;
    Kill(bunny);
    // The boss is hurt by the bunny's death alone: nobody has struck him, and he loses the 7 of
    // the event's stat.
    EXPECT_FLOAT_EQ(boss.CurrentHealth, bossHealth - 7);
    EXPECT_GE(Lying(event.loot), 1);

    FightUntil("the level's end", [] { return World::FindFirst<EasterGameLevel>()->SecondsLeft() == 0; });
    // A card that the hero had just killed gives its drops at the end, and they can be taken only a moment later.
    game->Wait(1);
    EXPECT_TRUE(Living().empty());
    EXPECT_EQ(Lying(event.loot), 0);
    EXPECT_GE(EventLootService::Instance->CollectedToday(), 1);
}

TEST_F(Events, AnEliteShrinksAndVanishesWithoutRewards) {
    Run("Summer");
    Set(EventStat::SummerHpReduction, 0.2f);
    game->GoTo("1.event.summer");
    const Handle<Elite> elite = World::FindFirst<Elite>();
    // A reduction of 0.2 leaves 0.8 of the health that the zone and the base multiplier give.
    EXPECT_FLOAT_EQ(elite->CurrentHealth, elite->thisZoneMobHealth * Elites::Instance->baseHealthMultiplier * 0.8f);
    EXPECT_EQ(elite->GetObject().Scale().y, 1.5f);
    float lastSize = 0;
    game->Until("the elite's end", [&] {
        HeroService::Instance->HealToFull();
        // Noted in each frame, since the size can't be read any more once the elite has gone. The
        // last value shows that it shrank from 1.5 to about 0.5 first.
        if (elite) lastSize = elite->GetObject().Scale().y;
        return !elite;
    });
    EXPECT_NEAR(lastSize, 0.5f, 0.01f);
    EXPECT_EQ(GameService::Instance->GetAllKills(), 0);
}

TEST_F(Events, AnEliteKilledInItsLastMomentIsRewardedAndItsReplicaClearsTheScene) {
    Run("Summer");
    // A chance of 1 makes the replica certain.
    Set(EventStat::SummerRespawnChance, 1);
    game->GoTo("1.event.summer");
    EnchancementService::Instance->AddEnhancement(Resources::Require<EnhancementConfig>("Talents/summer_killall"), 1);
    Elite& elite = *World::FindFirst<Elite>();
    // Its time is up at the moment of its death, and the kill must still count.
    elite.aliveTime = 0;
    Kill(elite);
    EXPECT_EQ(Elites::Instance->TodayKills(), 1);
    // The replica is the only one left, so the other enemies have been cleared away.
    ASSERT_EQ(Living().size(), 1u);

    Elite& replica = *Living<Elite>().at(0);
    // The chance is still 1, so only the lack of a spawner can keep the next replica from coming.
    replica.Spawner = nullptr;
    Kill(replica);
    EXPECT_EQ(Elites::Instance->TodayReplicaKills(), 1);
    EXPECT_TRUE(Living<Elite>().empty()) << "no spawner, no replica";

    game->GoTo("1.0");
    game->GoTo("1.event.summer");
    // Still one after leaving and coming back: the replica was counted apart, and a new visit
    // doesn't start the count again. Only the day's reset does.
    EXPECT_EQ(Elites::Instance->TodayKills(), 1);
    DailyResetService::Instance->SimulateDayReset();
    EXPECT_EQ(Elites::Instance->TodayKills(), 0);
}

TEST_F(Events, TheStatueStandsOnlyAtTheAnniversaryAndEachFightFixesTheBugs) {
    Run("Winter");
    game->GoTo("1.1");
    EXPECT_EQ(World::FindFirst<AnniversaryStatue>(), nullptr);

    auto& event = dynamic_cast<AnniversaryEvent&>(Run("Anniversary"));
    // The hero is in 1.1 already, so he leaves and returns for the scene to be set up with the new
    // event running.
    game->GoTo("1.0");
    game->GoTo("1.1");
    auto& statue = *World::FindFirst<AnniversaryStatue>();
    for (int fight = 1; fight <= 2; ++fight) {
        statue.Spawn();
        game->Step();
        // The statue can't be tapped during its fight, which keeps a second one from being started
        // over it.
        EXPECT_FALSE(statue.RequireComponent<Collider>().IsEnabled());
        GlitchEnemy& glitch = *Living<GlitchEnemy>().at(0);
        const float health = glitch.CurrentHealth;
        // A glitch loses one point to a blow of 1000, so it is the number of hits that counts.
        glitch.TakeDamage(1000);
        EXPECT_EQ(glitch.CurrentHealth, health - 1);

        FightUntil(
            "the fix", [&] { return event.CurrentPhaseState == AnniversaryEvent::PhaseState::BugsFixed; }, 200);
        // The kills add up over both fights: the second must end at twice the number of bugs.
        EXPECT_EQ(GameService::Instance->GetAllKills(), fight * statue.bugsToSpawn);
        EXPECT_TRUE(statue.RequireComponent<Collider>().IsEnabled());
        // The next phase is entered and shown on the statue before the loop starts another fight.
        event.IncrementPhase();
        statue.SetState(event.Phase);
    }
}

TEST_F(Events, TheAnniversaryGoesOnWhereItWasAfterARestart) {
    auto* event = &dynamic_cast<AnniversaryEvent&>(Run("Anniversary"));
    event->Phase = 2;
    event->SetState(AnniversaryEvent::PhaseState::Bugs);
    game->GoTo("1.1");
    Restart();
    // Asked for again after the restart, which shows that the game knows by itself which event is
    // running.
    event = AnniversaryEvent::Running();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Phase, 2);
    EXPECT_EQ(event->CurrentPhaseState, AnniversaryEvent::PhaseState::Bugs);

    // A save that points past the last phase, or at no state there is, is brought back within them.
    Save().Events.anniversaryEventData = AnniversaryEventData{event->phases + 3, 7};
    // Loading is what has to correct the values: a phase three past the end comes back as the last
    // one, phases - 1, and the state 7 as BugsFixed.
    PlayerDataStorageService::Instance->Reload();
    EXPECT_EQ(event->Phase, event->phases - 1);
    EXPECT_EQ(event->CurrentPhaseState, AnniversaryEvent::PhaseState::BugsFixed);
}

}  // namespace
}  // namespace game
