#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class BaseStatsCollection;
class CharacterStatsCollection;
class EnemyCard;
class EnemyNpcController;

/// Keeps a scene populated: creates enemies at its children tagged "SpawnPoint", up to a limit and on a cooldown.
/// All of its ordinary enemies share its one stat collection, which holds the first card's stats.
class EnemySpawner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// Starts a run of that many enemies; 0 or less is without end.
    void StartSpawning(int mobsToKill);
    void SpawnNumber(int count);
    void SpawnAtSpawnPoint(int index);
    /// Only while the run's budget and the limit allow.
    void SpawnAtRandomPoint();
    void SpawnEliteAtSpawnPoint(int index, bool respawn);
    void RespawnElite();
    /// Stops spawning and removes every enemy of the scene, whoever made it. The living go without deaths or rewards;
    /// the dying are first given what their deaths still owe.
    void RemoveAllEnemies();
    /// Frees the enemy's place. Does nothing for one that holds no place here.
    void KillEnemy(const EnemyNpcController& enemy);

    /// The kind to create next; null without cards.
    EnemyCard* CurrentEnemy() const;
    int MaxEnemies() const { return maxEnemies; }
    float SpawnCooldown() const { return spawnCooldown; }
    bool SpawnIndefinetly() const { return spawnIndefinetly; }

    std::vector<EnemyCard*> spawnEntities;
    bool spawnIndefinetly = false;
    bool spawnRandomEnemy = false;
    int maxEnemies = 0;
    float spawnCooldown = 0;
    bool useEasterSpawnRate = false;
    bool overrideEnemyStats = false;
    BaseStatsCollection* baseStatsForTower = nullptr;
    engine::Handle<CharacterStatsCollection> StatsCollection;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override { StopAllRoutines(); }

    engine::Routine SpawnLoop();
    void ChooseEnemy();
    bool CanSpawnAt(int index) const;
    engine::Vec2 PositionNear(int index) const;
    void Admit(EnemyNpcController& enemy);

    std::vector<engine::Vec2> _spawnPoints;
    engine::RoutineHandle _coroutine;
    int _currentEnemyIndex = 0;
    std::vector<engine::Handle<EnemyNpcController>> _occupants;
    std::vector<int> _notYetSpawnedEnemies;
    int _numberOfEnemiesToSpawn = 0;
    int _spawnedEnemiesCount = 0;
};

}  // namespace game
