/*
 * Checks the bonfire: its price and fuel, the heat that switches bonuses on and off, and the ash
 * that it yields in play and for time away. The fixture boots with a config of round numbers, so
 * that expected fuel and ash can be worked out by hand. Most tests feed the burner, set its rate
 * and let a little over a second pass before they read stats. Others write the burner's saved
 * state directly, then replay a span of time.
 */
#include "engine/core/random.h"
#include "foundation/config/configs.h"
#include "hero/hero_service.h"
#include "progression/bonfire/anniversary_bonuses.h"
#include "progression/bonfire/bonfire_config.h"
#include "progression/bonfire/bonfire_service.h"
#include "progression/bonfire/chill_debuff.h"
#include "progression/bonfire/enemy_on_kill_rewarder_service.h"
#include "progression/progression_fixture.h"
#include "world/events/anniversary.h"

namespace game {

namespace {

using engine::TimeSpan;

/// At full rate: 100 heat, 10 fuel a second and one ash a second.
class Bonfire : public ProgressionTest {
protected:
    Bonfire() {
        BootInTown({{"Configs/BonfireConfig", R"({"type": "BonfireConfig",
            "requiredItems": [{"item": "Items/AshLog", "amount": 10}, {"item": "Items/Soul", "amount": 1}],
            "minBurnRatePerTier": {}, "maxBurnRatePerTier": {"linearSlope": 100, "linearIntercept": 100},
            "rateFuelConsumption": {"linearSlope": 10}, "minFuelPerTierConsumption": {},
            "ashT1Chance": {"linearSlope": 1}, "tierEnhancements": ["Talents/Bonfire_Tier2"],
            "bonuses": ["Bonfire/WarmFields", {"type": "EnableAshBonus", "requiredHeat": 1},
              {"type": "StatBoostBonus", "requiredHeat": 100, "statModifier": {"stat": "AshPerKillChance", "baseValue": 0.25}},
              {"type": "StatInHeatedZonesBonus", "requiredHeat": 1, "stat": {"stat": "MagicFind", "baseValue": 7}}]})"}});
    }

    static BonfireService& Service() { return *BonfireService::Instance; }
    static BonfireFuelBurner& Burner() { return Service().Burner(); }
    static float Boost() { return StatsManager::GetValue(Stat::AshPerKillChance); }
    // Fuel goes in before the rate is set, because a fire without fuel stays at rate 0. The wait
    // is a little over one second so that a burning step falls within it and the bonuses follow
    // the new heat.
    void BurnAt(float rate, float addedFuel = 10000) {
        Burner().AddFuel(addedFuel);
        Burner().SetRate(rate);
        game->Wait(1.1f);
    }
};

TEST_F(Bonfire, LightingTakesAllOfItsPriceOrNothing) {
    Award("Items/AshLog", 12);
    EXPECT_FALSE(Service().Fire());
    // The soul is missing, so the logs must not be taken either.
    EXPECT_EQ(Held("AshLog"), 12);
    Award("Items/Soul");
    EXPECT_TRUE(Service().Fire());

    Item& log = Asset<Item>("Items/AshLog");
    // Lighting took 10 of the 12 logs. Offering 3 with 2 left adds nothing, not even the 2, so the
    // rate below cannot be raised.
    Burner().AddFuel(ItemDetail(&log, 3));
    Burner().SetRate(1);
    EXPECT_EQ(Burner().Rate(), 0);
    Burner().AddFuel(ItemDetail(&log, 2));
    EXPECT_EQ(Burner().Fuel(), 2 * log.FuelAmount);
    Burner().AddFuel(1e9f);
    EXPECT_EQ(Burner().Fuel(), Burner().MaxFuel());
}

TEST_F(Bonfire, HeatSwitchesBonusesForWhicheverHeroIsPlayed) {
    // Gives 99 heat, one short of what the stat boost requires.
    BurnAt(0.99f);
    EXPECT_EQ(Boost(), 0);
    BurnAt(1);
    EXPECT_FLOAT_EQ(Boost(), 0.25f);
    SwitchToHero(1);
    EXPECT_FLOAT_EQ(Boost(), 0.25f);
    Award("Talents/Bonfire_Tier2");
    game->Wait(1.1f);
    // The talent raises the tier, and with it the full heat from 100 to 100 + 100 = 200.
    EXPECT_EQ(Burner().Heat(), 200);

    // Too little for one more step, so the fire goes out and takes its bonus along.
    Save().Bonfire.burner.fuel = 5;
    game->Wait(1.1f);
    EXPECT_EQ(Burner().Rate(), 0);
    EXPECT_EQ(Boost(), 0);
}

TEST_F(Bonfire, TimeAwayIsReplayedStepByStepUntilTheFuelEnds) {
    BurnAt(1);
    struct Case {
        double seconds;
        float fuelLeft, ash;
    };
    // The step that empties the fire gives no heat, and so no ash.
    for (const auto& [seconds, fuelLeft, ash] : {Case{0, 100, 0}, {0.4, 90, 1}, {3.7, 70, 3}, {3600, 0, 9}}) {
        // Each case starts again from 100 fuel, at 10 a step. 0.4 seconds still count as one step,
        // while 3.7 count as three. An hour runs dry after ten steps, of which nine give ash.
        Save().Bonfire.burner = {.rate = 1, .fuel = 100};
        const float before = Amount(CurrencyType::AshT1);
        Service().CalculateCompletedProcess(TimeSpan::FromSeconds(seconds), false);
        EXPECT_EQ(Burner().Fuel(), fuelLeft) << seconds;
        EXPECT_EQ(Amount(CurrencyType::AshT1) - before, ash) << seconds;
    }
    Save().Bonfire.burner = {.rate = 0, .fuel = 100};
    // A fire at rate 0 must keep its fuel however long the absence. This span is about 6e10
    // seconds, more than a 32-bit count can hold.
    Service().CalculateCompletedProcess(TimeSpan::FromDays(700000), false);
    EXPECT_EQ(Burner().Fuel(), 100);

    // Fuel far beyond the most that the fire holds, from a damaged save, burns for all that time without a hang: a
    // step at a time it would outlast the run's time-out. More ash than the steps rolled one by one could give shows
    // that the rest was summed.
    Save().Bonfire.burner = {.rate = 1, .fuel = 3e38f};
    const float before = Amount(CurrencyType::AshT1);
    Service().CalculateCompletedProcess(TimeSpan::FromDays(700000), false);
    EXPECT_GT(Burner().Fuel(), 0);
    EXPECT_GT(Amount(CurrencyType::AshT1) - before, 1e6f);
}

TEST_F(Bonfire, ItBurnsWhileTheGameIsClosedHoweverLongTheLoginTakes) {
    BurnAt(1, 100000);
    game->Wait(16);
    game->Relaunch(TimeSpan::FromHours(1));
    game->Wait(40);
    game->Start();
    // About 1 + 16 + 3600 + 40 seconds pass, or 3657, which burn some 36570 fuel. Leaving out the
    // 40 seconds of login would give about 36170, which is outside the tolerance, and the ash
    // below would miss its own in the same way.
    EXPECT_NEAR(Burner().Fuel(), 100000 - 36500, 300);
    EXPECT_NEAR(Amount(CurrencyType::AshT1), 3650, 30);
}

TEST_F(Bonfire, ChillHurtsUntilTheFireWarmsTheScene) {
    const float magicFind = StatsManager::GetValue(Stat::MagicFind);
    game->GoTo("2.1");
    const auto chill = [] { return engine::World::FindFirst<ChillDebuff>(); };
    EXPECT_TRUE(chill()->IsEnabled());
    BurnAt(1);
    EXPECT_FALSE(chill()->IsEnabled());
    EXPECT_FLOAT_EQ(StatsManager::GetValue(Stat::MagicFind), magicFind + 7);
    // The bonus belongs to the heated zone, so it must go on leaving and come back on return,
    // though the fire burns all along.
    game->GoTo("2.0");
    EXPECT_FLOAT_EQ(StatsManager::GetValue(Stat::MagicFind), magicFind);
    game->GoTo("2.1");
    EXPECT_FLOAT_EQ(StatsManager::GetValue(Stat::MagicFind), magicFind + 7);

    // With the fire down the zone's bonus ends, and the chill works again until it kills the hero.
    BurnAt(0);
    EXPECT_FLOAT_EQ(StatsManager::GetValue(Stat::MagicFind), magicFind);
    game->Until("death by cold", [] { return HeroService::Instance->isDead; });
}

TEST_F(Bonfire, KillsGiveTheirExpectedAshRoundedByChance) {
    BurnAt(1);
    // Ten kills at a chance of 0.25 are worth 2.5 ash. Two are certain, and the remaining half is
    // decided by one draw: 0.49 is below 0.5 and gives a third, 0.51 does not.
    for (const auto& [draw, ash] : {std::pair(0.49, 3), {0.51, 2}}) {
        const float before = Amount(CurrencyType::AshT1);
        engine::Random::Script({draw});
        EnemyOnKillRewarderService::Instance->AddKills(10);
        EXPECT_EQ(Amount(CurrencyType::AshT1) - before, ash);
    }
}

TEST_F(Bonfire, AnniversaryBonusesFollowTheEventsPhase) {
    const BonfireBonus& bonus = *engine::World::FindFirst<AnniversaryBonuses>()->bonuses.front();
    // For these bonuses requiredHeat is compared with the event's phase. The exact value must
    // switch the bonus on, and one less must switch it off again after a step.
    for (const int offset : {0, -1}) {
        AnniversaryEvent::Running()->Phase = static_cast<int>(bonus.requiredHeat) + offset;
        game->Step();
        EXPECT_EQ(bonus.IsActive(), offset == 0);
    }
}

}  // namespace

}  // namespace game
