#include <limits>

#include "economy/loot/loot_item.h"
#include "economy/stats/character_stats_collection.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "foundation/config/configs.h"
#include "foundation/save/player_data_model.h"
#include "foundation/time/daily_reset_service.h"
#include "hero/damage/attack_receiver.h"
#include "support/sandbox.h"
#include "world/bosses/strikes.h"
#include "world/tower/floor_generation.h"
#include "world/tower/level_controller.h"
#include "world/tower/new_tower_service.h"
#include "world/tower/tower_assets.h"
#include "world/tower/tower_essence_generator_service.h"
#include "world/tower/tower_spawning.h"
#include "world/world_fixture.h"

namespace game {
namespace {

using namespace engine;

class Tower : public WorldTest {
protected:
    void SetUp() override {
        BootIn("1.0", {{"Configs/TowerEssenceGeneratorConfig", R"({"type": "TowerEssenceGeneratorConfig"})"}});
    }

    static NewTowerService& Service() { return *NewTowerService::Instance; }
    static bool IsRunning() { return World::SceneServices().Find<LevelController>()->IsActive(); }

    FloorInstance EnterNextFloor() {
        Service().StartNextFloor();
        game->Step(3);
        return World::SceneServices().Find<LoadedFloor>()->floor;
    }
};

TEST_F(Tower, AWonFloorGrantsItsRewardsAndTheTicketBackButNoLoot) {
    Service().Model().entranceTickets = 1;
    Config<TowerLayout>().floors[1]->behavior->healthMultiplier = 0.1f;
    const FloorInstance floor = EnterNextFloor();
    EXPECT_EQ(Service().Tickets(), 0);
    ASSERT_EQ(Living().size(), floor.Spawns.size());
    EXPECT_EQ(Living()[0]->GetStats()->Keys().size(), 9u);
    EXPECT_EQ(Living()[0]->CurrentHealth, floor.Spawns[0].Stats.GetValue(Stat::MaxHp));

    FightUntil("the floor's end", [] { return !IsRunning(); });
    EXPECT_EQ(Service().ReachedFloor(), 1);
    EXPECT_EQ(Service().Tickets(), 1);
    for (const MarketLot& lot : floor.Rewards->lots) EXPECT_EQ(lot.acquiarable->GetCount(), lot.amount);
    EXPECT_EQ(Combat().currentXp, 0);
    EXPECT_TRUE(World::FindAll<LootItem>().empty());
}

TEST_F(Tower, AFloorAloneKeepsTheSixteenByNinePictureOnAWideScreen) {
    Runtime::Instance->SetScreenSize({2520, 1080});
    game->Step();
    EXPECT_EQ(Camera::Main()->viewport.width, 1);  // The town shows more of itself instead.
    Service().Model().entranceTickets = 1;
    EnterNextFloor();
    EXPECT_NEAR(Camera::Main()->viewport.width, 1920.f / 2520, 1e-5f);
}

TEST_F(Tower, AFloorLostOnTimeCostsTheTicketAndLaterKillsChangeNothing) {
    Service().Model().entranceTickets = 1;
    Config<TowerLayout>().floors[1]->behavior->timer = 3;
    EnterNextFloor();
    game->Wait(3.1f);
    EXPECT_FALSE(IsRunning());
    for (auto* enemy : Living()) Kill(*enemy);
    EXPECT_EQ(Service().ReachedFloor(), 0);
    EXPECT_EQ(Service().Tickets(), 0);

    const support::CapturedLog log;
    Service().StartNextFloor();
    EXPECT_TRUE(log.Contains("Not enough tower tickets"));
    EXPECT_EQ(Service().Tickets(), 0);
    for (const int tickets : {3, 25}) {
        Service().Model().entranceTickets = tickets;
        DailyResetService::Instance->SimulateDayReset();
        EXPECT_EQ(Service().Tickets(), 10);
    }
}

TEST_F(Tower, EveryFloorCanBeWonAndTheClimbEndsAtTheTop) {
    const int top = static_cast<int>(Config<TowerLayout>().floors.size()) - 1;
    for (int number = 1; number <= top; ++number) {
        EnterNextFloor();
        for (auto* enemy : Living()) enemy->TakeDamage(enemy->CurrentHealth);
        game->Until(
            "the floor's end", [] { return !IsRunning(); }, 10);
        ASSERT_EQ(Service().ReachedFloor(), number);
    }
    EXPECT_FALSE(Service().CanEnter());
}

TEST_F(Tower, ABossStrikesWithItsFloorsAttackSoItHitsHarderHigherUp) {
    std::vector<float> hits;
    for (const int floor : {5, 30}) {
        Service().Model().lastCompletedFloor = floor - 1;
        const FloorInstance instance = EnterNextFloor();
        ASSERT_EQ(Living().size(), 1u);
        const float attack = instance.Spawns[0].Stats.GetValue(Stat::PAtk);
        const auto strikes = Living()[0]->GetObject().GetComponentsInChildren<Strike>(true);
        ASSERT_EQ(strikes.size(), 2u);  // The sword and the spell.
        for (Strike* strike : strikes) EXPECT_NEAR(strike->CreateAttack()->GetDamage(false), attack, 0.01f) << floor;
        hits.push_back(attack);
        for (auto* enemy : Living()) Kill(*enemy);
        game->Until(
            "the floor's end", [] { return !IsRunning(); }, 10);
    }
    EXPECT_GT(hits[1], 2 * hits[0]);
}

TEST_F(Tower, AnEnemysHitOnTheLowestDrawIsAnOrdinaryHit) {
    EnterNextFloor();
    auto& hero = *HeroService::Instance;
    const float before = hero.HeroVitality.Hp.Current();
    Random::Script({0});
    hero.AttackReceiver().Recieve(Living()[0]->CreateAttack());
    EXPECT_FLOAT_EQ(before - hero.HeroVitality.Hp.Current(), Living()[0]->StatCollection->GetValue(Stat::PAtk));
}

TEST_F(Tower, EssenceAccruesAndIsCollected) {
    auto& generator = *TowerEssenceGeneratorService::Instance;
    game->Wait(2);
    EXPECT_EQ(Service().Model().essence, 0);

    std::vector<int> waits;
    const Object listener;
    generator.OnNextEssenceTimeCalculated.Subscribe(&listener,
                                                    [&](int milliseconds) { waits.push_back(milliseconds); });
    Service().Model().lastCompletedFloor = 10;
    game->Wait(36);
    EXPECT_NEAR(waits.at(0), 359750, 1);
    const float collected = generator.Collect();
    EXPECT_NEAR(collected, 0.1f, 0.002f);
    EXPECT_EQ(Amount(CurrencyType::TowerEssence), collected);
    EXPECT_EQ(Service().Model().essence, 0);
}

TEST_F(Tower, EssenceReachesItsCapInStepsTooSmallToAnnounce) {
    Config<TowerEssenceGeneratorConfig>().essencePerFloorPerHour = 0.1f;
    Service().Model() = {.lastCompletedFloor = 1, .essence = 17.9999f};
    std::vector<int> waits;
    const Object listener;
    TowerEssenceGeneratorService::Instance->OnNextEssenceTimeCalculated.Subscribe(
        &listener, [&](int milliseconds) { waits.push_back(milliseconds); });
    game->Wait(10);
    EXPECT_EQ(Service().Model().essence, 18);
    EXPECT_EQ(std::ranges::count(waits, std::numeric_limits<int>::max()), 1);
}

TEST(TowerSpawnPoints, AreUsedInTurn) {
    SequentialSpawnPointProvider points({{1, 0}, {2, 0}});
    for (const float x : {1, 2, 1, 2, 1}) EXPECT_EQ(points.GetNextSpawnPoint().x, x);
}

}  // namespace
}  // namespace game
