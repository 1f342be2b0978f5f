/*
 * Awake gathers the spawn points and fills the stats that ordinary enemies share. StartSpawning
 * then places a first batch at once and leaves a routine to try one more enemy after each
 * cooldown. Ordinary spawns pass through SpawnAtSpawnPoint, which picks a card, and these and
 * elites end in Admit, which records them. Two counts govern a run: _occupants holds those who
 * take up a place now, and _spawnedEnemiesCount holds how many the run has made so far.
 */
#include "world/enemies/enemy_spawner.h"

#include <numeric>

#include "economy/stats/base_stats_collection.h"
#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "progression/cards/enemy_card.h"
#include "world/enemies/enemy_npc_controller.h"
#include "world/events/elites.h"

namespace game {

namespace {

// Walks depth first and starts with the object itself, so a point's index follows the order of the
// hierarchy. Positions are copied, so a point that moves later still spawns at its old place.
void CollectSpawnPoints(const engine::GameObject& object, std::vector<engine::Vec2>& points) {
    if (object.Tag() == "SpawnPoint") points.push_back(object.Position());
    for (const engine::GameObject* child : object.Children()) CollectSpawnPoints(*child, points);
}

int RandomIndex(std::size_t count) {
    return engine::Random::Range(0, static_cast<int>(count));
}

}  // namespace

void EnemySpawner::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("spawnEntities", spawnEntities);
    fields("spawnIndefinetly", spawnIndefinetly);
    fields("spawnRandomEnemy", spawnRandomEnemy);
    fields("maxEnemies", maxEnemies);
    fields("spawnCooldown", spawnCooldown);
    fields("useEasterSpawnRate", useEasterSpawnRate);
    fields("overrideEnemyStats", overrideEnemyStats);
    fields("baseStatsForTower", baseStatsForTower);
    // Awake dereferences baseStatsForTower whenever the override is on.
    fields.Check(!overrideEnemyStats || baseStatsForTower, "overrideEnemyStats needs baseStatsForTower");
}

void EnemySpawner::Validate(engine::Problems& problems) {
    if (!GetComponent<CharacterStatsCollection>()) problems.Add("a spawner needs a CharacterStatsCollection");
    for (const EnemyCard* card : spawnEntities) {
        if (!card->Template()) problems.Add(card->Path() + " has no template to spawn");
    }
    if (spawnEntities.size() > 1 && !spawnRandomEnemy) {
        problems.Add("spawnEntities names several cards, but only the first spawns unless spawnRandomEnemy is true");
    }
}

void EnemySpawner::Awake() {
    StatsCollection = &RequireComponent<CharacterStatsCollection>();
    if (overrideEnemyStats) {
        StatsCollection->SetStats(*baseStatsForTower);
    } else if (!spawnEntities.empty()) {
        StatsCollection->SetStats(*spawnEntities.front()->Stats());
    }
    CollectSpawnPoints(GetObject(), _spawnPoints);
}

void EnemySpawner::Start() {
    if (spawnIndefinetly) StartSpawning(-1);
}

EnemyCard* EnemySpawner::CurrentEnemy() const {
    return spawnEntities.empty() ? nullptr : spawnEntities[_currentEnemyIndex];
}

void EnemySpawner::StartSpawning(int mobsToKill) {
    // A loop left from an earlier run would spawn alongside the new one. _occupants is kept, so
    // enemies still standing go on taking up places.
    _coroutine.Stop();
    _numberOfEnemiesToSpawn = mobsToKill;
    _spawnedEnemiesCount = 0;
    _notYetSpawnedEnemies.resize(spawnEntities.size());
    std::iota(_notYetSpawnedEnemies.begin(), _notYetSpawnedEnemies.end(), 0);
    // With mobsToKill 5 and maxEnemies 3, three come now and the loop adds the other two as places
    // free up.
    SpawnNumber(mobsToKill > 0 ? std::min(mobsToKill, maxEnemies) : maxEnemies);
    _coroutine = StartRoutine(SpawnLoop());
}

engine::Routine EnemySpawner::SpawnLoop() {
    while (true) {
        SpawnAtRandomPoint();
        // The stat multiplies the wait, so a lower value spawns faster: a cooldown of 4 at 0.5
        // waits 2 seconds. It is read anew each round, so a change counts from the next wait.
        const float rate = useEasterSpawnRate
                               ? EventStatsCollectionService::Instance->GetValue(EventStat::EasterSpawnRate)
                               : PlayerStatsCollectionService::Instance->GetValue(Stat::MobSpawn);
        co_await engine::Seconds(spawnCooldown * std::max(0.f, rate));
    }
}

void EnemySpawner::SpawnNumber(int count) {
    // With 3 points and a count of 5, each point gets one enemy and the last two go to random
    // points, where limit and budget are checked.
    const int inOrder = std::min(count, static_cast<int>(_spawnPoints.size()));
    for (int i = 0; i < inOrder; ++i) SpawnAtSpawnPoint(i);
    for (int i = inOrder; i < count; ++i) SpawnAtRandomPoint();
}

void EnemySpawner::SpawnAtRandomPoint() {
    const bool withinBudget = _numberOfEnemiesToSpawn <= 0 || _spawnedEnemiesCount < _numberOfEnemiesToSpawn;
    if (withinBudget && std::ssize(_occupants) < maxEnemies) SpawnAtSpawnPoint(RandomIndex(_spawnPoints.size()));
}

void EnemySpawner::SpawnAtSpawnPoint(int index) {
    // This comes before the draw, so a refused spawn uses up no kind. Neither the limit nor the
    // budget is checked here.
    if (!CanSpawnAt(index)) return;
    ChooseEnemy();
    EnemyCard* card = CurrentEnemy();
    auto& enemy = engine::Template<EnemyNpcController>(card->Template()).Instantiate(PositionNear(index));
    enemy.config = card;
    enemy.StatCollection = StatsCollection;
    Admit(enemy);
}

void EnemySpawner::SpawnEliteAtSpawnPoint(int index, bool respawn) {
    if (!CanSpawnAt(index) || !Elites::Instance) return;
    Elite& elite = Elites::Instance->elitePrefab.Instantiate(PositionNear(index));
    elite.isReplica = respawn;
    // Read from the card itself, so overrideEnemyStats has no effect on it. CanSpawnAt has made
    // sure that there is a card.
    elite.thisZoneMobHealth = CurrentEnemy()->Stats()->GetValue(Stat::MaxHp);
    elite.AdoptCard(Elites::Instance->eliteConfig);
    Admit(elite);
}

void EnemySpawner::RespawnElite() {
    SpawnEliteAtSpawnPoint(RandomIndex(_spawnPoints.size()), true);
}

// Each kind comes once before any repeats; after that the choice is plain chance.
void EnemySpawner::ChooseEnemy() {
    if (!spawnRandomEnemy) return;
    // The list is filled by StartSpawning, so spawns before the first run are plain chance too.
    if (_notYetSpawnedEnemies.empty()) {
        _currentEnemyIndex = RandomIndex(spawnEntities.size());
        return;
    }
    // From {0, 1, 2}, an offset of 1 picks card 1 and leaves {0, 2}. The value is read before
    // erase makes the iterator invalid.
    const auto drawn = _notYetSpawnedEnemies.begin() + RandomIndex(_notYetSpawnedEnemies.size());
    _currentEnemyIndex = *drawn;
    _notYetSpawnedEnemies.erase(drawn);
}

bool EnemySpawner::CanSpawnAt(int index) const {
    return !spawnEntities.empty() && index >= 0 && index < std::ssize(_spawnPoints);
}

// The index must have passed CanSpawnAt. A point at (4, 2.3) gives an x between 3 and 5 and a y of
// 2.
engine::Vec2 EnemySpawner::PositionNear(int index) const {
    const engine::Vec2 point = _spawnPoints[index];
    return {engine::Random::Range(point.x - 1, point.x + 1), static_cast<float>(engine::RoundToInt(point.y))};
}

void EnemySpawner::Admit(EnemyNpcController& enemy) {
    enemy.SetSpawn(this);
    _occupants.emplace_back(&enemy);
    ++_spawnedEnemiesCount;
}

void EnemySpawner::KillEnemy(const EnemyNpcController& enemy) {
    // Only the place is given back. In a run of 5, a death lets the next enemy in but never a
    // sixth.
    std::erase(_occupants, &enemy);
}

void EnemySpawner::RemoveAllEnemies() {
    // Stopped first, so that the loop adds nobody to a scene being emptied.
    _coroutine.Stop();
    // An enemy killed before now has earned its rewards, though its body is still falling. Completing one death can
    // bring about another (a card's death hurts its boss), so this goes on until none is left to complete.
    for (bool completed = true; completed;) {
        completed = false;
        for (EnemyNpcController* enemy : engine::World::FindAll<EnemyNpcController>()) {
            // Unlike ||, |= still makes the call once completed is true, so no enemy is skipped in
            // a pass.
            completed |= enemy->CompleteDeath();
        }
    }
    for (EnemyNpcController* enemy : engine::World::FindAll<EnemyNpcController>()) enemy->GetObject().Destroy();
    _occupants.clear();
}

}  // namespace game
