/*
 * Tests how enemies are spawned, patrol, fight, die and pay out. The fixture keeps the hero from
 * fighting unasked, so deaths come from the tests, and it builds spawners from JSON with three
 * known spawn points. Tests change the cards or the spawned enemies directly, let time run, and
 * then count the living, the kills and the loot. Rewards come some time after the deadly blow and
 * the body goes later still, so the length of each wait matters.
 */
#include <set>

#include "economy/items/item.h"
#include "economy/loot/loot_drop.h"
#include "economy/loot/loot_item.h"
#include "economy/stats/base_stats_collection.h"
#include "hero/movement/path_finder_service.h"
#include "world/enemies/body_effects.h"
#include "world/enemies/enemy_spawner.h"
#include "world/world_fixture.h"

namespace game {
namespace {

using namespace engine;

// Offers MakeSpawner for tests about spawning and SpawnOne for those that need a single enemy to
// work on.
class Enemies : public WorldTest {
protected:
    /// An empty, flat scene, with a hero who leaves the enemies alone.
    void SetUp() override {
        BootIn("1.tower.a");
        HeroService::Instance->StopAutoFight();
    }

    // Both arguments are the insides of JSON objects. Empty points give a spawner without
    // children, and so without a place to spawn.
    EnemySpawner& MakeSpawner(const std::string& fields, const std::string& points = ThreePoints) {
        auto& object = Make(R"({"type": "Prefab", "components": {"CharacterStatsCollection": {}, "EnemySpawner": {)" +
                            fields + R"(}}, "children": {)" + points + "}}");
        return object.RequireComponent<EnemySpawner>();
    }

    EnemyNpcController& SpawnOne(const std::string& card) {
        // Each call makes a new spawner with a limit and a budget of one, so calling it again adds
        // an enemy and doesn't replace the last.
        MakeSpawner(R"("maxEnemies": 1, "spawnEntities": ["Cards/)" + card + "\"]").StartSpawning(1);
        game->Step();
        return *Living().back();
    }

    // The points are six units apart, and two of them lie half a unit off the row, which lets a
    // test check both the order and the rounding.
    static constexpr char ThreePoints[] = R"("A": {"tag": "SpawnPoint", "position": [14, 0.5]},
        "B": {"tag": "SpawnPoint", "position": [20, -0.5]}, "C": {"tag": "SpawnPoint", "position": [26, 0]})";
};

TEST_F(Enemies, ADeathIsRewardedOnceAndTheBodyFades) {
    // Held by a handle because the body is destroyed during the test, and the handle then turns
    // false where a reference would dangle.
    Handle<EnemyNpcController> slime = &SpawnOne("Slime");
    Card("Slime").drop = &Resources::Create<LootDrop>();
    // The new drop has no prefab of its own for the item on the ground, so it borrows the fox's.
    Card("Slime").drop->lootDropPrefab = Card("Fox").drop->lootDropPrefab;
    Card("Slime").drop->guaranteedItems = {Resources::Load<Item>("Items/SlimeGel")};
    Card("Slime").experience = 3;

    // Leaves exactly one point of health, so the next blow of 1 is the deadly one.
    slime->TakeDamage(slime->CurrentHealth - 1);
    EXPECT_TRUE(slime->alive);
    slime->TakeDamage(1);
    EXPECT_FALSE(slime->alive);
    EXPECT_FALSE(slime->Colliders.front()->IsEnabled());
    // A blow to the dead must not start a second death. The single kill counted below depends on
    // it.
    slime->TakeDamage(5);
    EXPECT_EQ(GameService::Instance->GetKills("Green Slime"), 0) << "rewards follow the death animation";

    game->Wait(1);
    // Kills are filed under "Green Slime", though the card itself is fetched as "Slime".
    EXPECT_EQ(GameService::Instance->GetKills("Green Slime"), 1);
    EXPECT_FLOAT_EQ(Combat().currentXp, 3);
    EXPECT_EQ(World::FindAll<LootItem>().size(), 1u);
    // The body is still there three seconds after the death and has gone by four and a half.
    game->Wait(2);
    EXPECT_TRUE(slime);
    game->Wait(1.5f);
    EXPECT_FALSE(slime);
}

TEST_F(Enemies, GoldIsNeverTakenFromTheHero) {
    // Some gold to begin with, so that a coin of negative worth would show as a loss.
    CurrencyService::Instance->Add(CurrencyType::Gold, 100);
    Card("Fox").experience = 0;
    // A fox of level 5 must bring nothing, where a loss would be wrong, and one of level 20 brings
    // 9.
    for (const auto& [level, gain] : {std::pair{5, 0.f}, {20, 9.f}}) {
        Card("Fox").monsterLevel = level;
        const float before = Amount(CurrencyType::Gold);
        // The wait lets the coin of the pass before disappear, or the loop would end at once. The
        // loop then kills foxes until a coin shows, since not every death drops one.
        game->Wait(2);
        while (!World::FindFirst<CoinFx>()) Kill(SpawnOne("Fox"));
        EXPECT_FLOAT_EQ(Amount(CurrencyType::Gold) - before, gain);
    }
}

TEST_F(Enemies, WithoutACardOrRewardsADeathCountsForNothing) {
    Handle<EnemyNpcController> cardless = &SpawnOne("Fox"), barren = &SpawnOne("Fox");
    // Taken away after the spawn, so that it is the death that has to cope without a card. The
    // other fox keeps its card and is merely told to give nothing.
    cardless->config = nullptr;
    barren->giveRewardsOnDeath = false;
    Kill(*cardless);
    Kill(*barren);
    game->Wait(4);
    // Both bodies must still be cleared away, even though nothing was paid out for them.
    EXPECT_FALSE(cardless || barren);
    EXPECT_EQ(GameService::Instance->GetAllKills(), 0);
    EXPECT_EQ(Combat().currentXp, 0);
}

TEST_F(Enemies, ASpawnerFillsItsPointsInOrderAndKeepsToItsLimitAndBudget) {
    auto& spawner = MakeSpawner(R"("spawnEntities": ["Cards/Fox"], "maxEnemies": 5, "spawnCooldown": 2)");
    // The budget of 7 is larger than the limit of 5, so both can be seen at work in turn.
    spawner.StartSpawning(7);
    const auto first = Living();
    ASSERT_EQ(first.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(first[i]->Position().x, 14 + 6 * i, 1);
        // The points lie at 0.5, -0.5 and 0, and all three end up on row 0.
        EXPECT_EQ(first[i]->Position().y, 0) << "halves round to the even row";
    }
    // More than two cooldowns pass with nobody dead, and the two enemies left in the budget must
    // not appear.
    game->Wait(5);
    EXPECT_EQ(Living().size(), 5u);
    // The first wave kills five, the second the remaining two. The last two waves find nobody and
    // show that the budget isn't filled up again.
    for (int wave = 0; wave < 4; ++wave) {
        for (auto* enemy : Living()) enemy->TakeDamage(enemy->CurrentHealth);
        game->Wait(6);
    }
    EXPECT_EQ(GameService::Instance->GetKills("Fox"), 7);
    EXPECT_TRUE(Living().empty());
}

TEST_F(Enemies, EachKindComesOnceBeforeAnyRepeatsAndAllShareTheFirstCardsStats) {
    MakeSpawner(R"("spawnEntities": ["Cards/Fox", "Cards/Rat", "Cards/Bat"], "spawnRandomEnemy": true,
                   "maxEnemies": 3, "spawnIndefinetly": true)");
    game->Step(2);
    std::set<EnemyCard*> kinds;
    for (auto* enemy : Living()) {
        kinds.insert(enemy->config);
        // All are measured against the fox, the first card in the list, even the rat and the bat.
        EXPECT_EQ(enemy->CurrentHealth, Card("Fox").Stats()->GetValue(Stat::MaxHp));
    }
    // The set holds cards by address, so three enemies with three different cards mean that none
    // was repeated.
    EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(Enemies, ASpawnerOfSeveralKindsThatWouldMakeOnlyItsFirstIsReported) {
    // Stands in for the usual receiver of problems and keeps their texts for the checks below.
    struct Collected : Problems {
        void Add(const std::string& problem) override { all.push_back(problem); }
        std::vector<std::string> all;
    };
    Collected fixed, random;
    MakeSpawner(R"("spawnEntities": ["Cards/Fox", "Cards/Rat"])").Validate(fixed);
    MakeSpawner(R"("spawnEntities": ["Cards/Fox", "Cards/Rat"], "spawnRandomEnemy": true)").Validate(random);
    ASSERT_EQ(fixed.all.size(), 1u);
    EXPECT_THAT(fixed.all[0], testing::HasSubstr("spawnRandomEnemy"));
    EXPECT_TRUE(random.all.empty());
}

TEST_F(Enemies, AStrangersDeathFreesNoPlaceAndARestartedSpawnerCanBeStopped) {
    auto& spawner = MakeSpawner(R"("spawnEntities": ["Cards/Fox"], "maxEnemies": 2, "spawnCooldown": 0.1)");
    spawner.StartSpawning(-1);
    // Made from the fox's template without the spawner, but given its stats so that it can live
    // and die like the others.
    auto& stranger = Template<EnemyNpcController>(Card("Fox").Template()).Instantiate(Vec2{20, 0});
    stranger.StatCollection = spawner.StatsCollection;
    game->Step();
    Kill(stranger);
    // Ten cooldowns pass. Had the stranger's death freed a place, a third fox would have come by
    // now.
    game->Wait(1);
    EXPECT_EQ(Living().size(), 2u);

    // Started while it is already running: the removal that follows must end this run and the
    // earlier one, or foxes would return during the wait.
    spawner.StartSpawning(-1);
    spawner.RemoveAllEnemies();
    game->Wait(2);
    EXPECT_TRUE(World::FindAll<EnemyNpcController>().empty());
    EXPECT_EQ(GameService::Instance->GetAllKills(), 0);
}

TEST_F(Enemies, ASpawnerWithoutCardsOrPointsDoesNothing) {
    auto& cardless = MakeSpawner(R"("maxEnemies": 3, "spawnIndefinetly": true)");
    auto& pointless = MakeSpawner(R"("spawnEntities": ["Cards/Fox"], "maxEnemies": 3, "spawnIndefinetly": true)", "");
    // Also asked for an elite directly, a path that must cope with empty lists as the regular
    // spawning does.
    cardless.RespawnElite();
    pointless.RespawnElite();
    game->Wait(1);
    EXPECT_EQ(cardless.CurrentEnemy(), nullptr);
    EXPECT_TRUE(Living().empty());
}

TEST_F(Enemies, EveryZoneFillsWithEnemiesThatPatrolWhereTheHeroCanWalk) {
    for (const char* zone :
         {"0.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.8", "1.9", "1.10", "2.1", "2.2", "2.3", "3.1"}) {
        SCOPED_TRACE(zone);
        game->GoTo(zone);
        const auto enemies = Living();
        // The zone must be full on arrival, so a spawn point that can't be used shows up as a
        // missing enemy.
        EXPECT_EQ(std::ssize(enemies), World::FindFirst<EnemySpawner>()->MaxEnemies());
        const Cell start = Cell::At(HeroService::Instance->Position());
        std::vector<Vec2> before;
        for (auto* enemy : enemies) {
            EXPECT_FALSE(PathFinderService::Instance->FindPath(start, Cell::At(enemy->Position())).empty());
            enemy->maxChangeTime = -1;
            before.push_back(enemy->Position());
        }
        game->Wait(0.5f);
        // Each enemy is compared with its own place half a second before, so one that stands stuck
        // is found even among others that move.
        for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_NE(enemies[i]->Position(), before[i]);
    }
}

TEST_F(Enemies, APatrolTurnsAtTheEdge) {
    EnemyNpcController& fox = SpawnOne("Fox");
    fox.maxChangeTime = -1;
    // The sign of the horizontal scale is the direction the fox looks in, and it decides which
    // edge to test: 32 on the right, 0 on the left.
    const float facing = fox.GetObject().Scale().x;
    const float edge = facing > 0 ? 32 : 0;
    // Half a unit before the edge if the scale is 1 or -1: facing right, the fox starts at 31.5.
    fox.SetPosition({edge - facing / 2, 0});
    game->Wait(2);
    EXPECT_EQ(fox.GetObject().Scale().x, -facing);
    // Multiplying by the old direction makes one check do for both edges: facing right it asks for
    // x < 32, facing left for x > 0.
    EXPECT_LT((fox.Position().x - edge) * facing, 0);
}

TEST_F(Enemies, TheHeroKillsATappedEnemyAndIsHurtByTouchingOne) {
    Handle<EnemyNpcController> fox = &SpawnOne("Fox");
    game->Tap(fox->GetObject());
    game->Until(
        "the fox's death", [&] { return !fox->alive; }, 30);

    game->Wait(2);
    const auto& health = HeroService::Instance->HeroVitality.Hp;
    // The fight may have cost health, so the hero is healed first and a loss can only come after
    // the crab is put on top of him.
    HeroService::Instance->HealToFull();
    const float full = health.Current();
    SpawnOne("Crab").SetPosition(HeroService::Instance->Position());
    game->Wait(0.2f);
    EXPECT_LT(health.Current(), full);
}

}  // namespace
}  // namespace game
