/*
 * Turns a floor's spawn data into enemies in the scene. The spawner pairs each entry with the next
 * point, and the factory builds the enemy there and hands it the floor's stats.
 */
#include "world/tower/tower_spawning.h"

#include "economy/stats/character_stats_collection.h"
#include "engine/core/log.h"
#include "progression/cards/enemy_card.h"
#include "world/bosses/strikes.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

engine::GameObject& EnemyFactory::Spawn(const SpawnData& data, engine::Vec2 point) {
    engine::GameObject& object = data.Card->Template()->Instantiate(point);
    auto* enemy = object.GetComponent<EnemyNpcController>();
    if (!enemy) {
        engine::Log::Error("Prefab missing EnemyNpcController!");
        // The object is already in the scene by now, and it stays there without config or stats.
        return object;
    }
    enemy->isInTower = true;
    enemy->SignalBus = &_signalBus;
    enemy->config = data.Card;
    enemy->StatCollection = &object.AddComponent<CharacterStatsCollection>();
    enemy->StatCollection->SetStats(data.Stats.GetAll());
    // A boss's hit volumes took its card's stats when it was made; they must strike as hard as the floor says.
    for (Strike* strike : object.GetComponentsInChildren<Strike>(true)) {
        strike->SetCharacterStatsCollection(*enemy->StatCollection);
    }
    return object;
}

engine::Vec2 SequentialSpawnPointProvider::GetNextSpawnPoint() {
    const engine::Vec2 point = _points.at(_index);
    // With three points the indexes run 0, 1, 2, 0. The index outlives a call to the spawner, so a
    // later group goes on where the last one stopped.
    _index = (_index + 1) % _points.size();
    return point;
}

void TowerEnemySpawner::SpawnEnemies(const std::vector<SpawnData>& spawns) {
    for (const SpawnData& spawn : spawns) _factory.Spawn(spawn, _points.GetNextSpawnPoint());
}

}  // namespace game
