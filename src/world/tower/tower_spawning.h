#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "world/tower/floor_instance.h"

namespace engine {
class GameObject;
class SignalBus;
}  // namespace engine

namespace game {

class IEnemyFactory {
public:
    virtual ~IEnemyFactory() = default;
    virtual engine::GameObject& Spawn(const SpawnData& data, engine::Vec2 point) = 0;
};

class ISpawnPointProvider {
public:
    virtual ~ISpawnPointProvider() = default;
    virtual engine::Vec2 GetNextSpawnPoint() = 0;
};

class IEnemySpawner {
public:
    virtual ~IEnemySpawner() = default;
    virtual void SpawnEnemies(const std::vector<SpawnData>& spawns) = 0;
};

/// Makes a tower enemy: it has the floor's stats in place of its card's, grants nothing, and signals its death.
class EnemyFactory : public engine::Service, public IEnemyFactory {
public:
    explicit EnemyFactory(engine::SignalBus& signalBus) : _signalBus(signalBus) {}
    engine::GameObject& Spawn(const SpawnData& data, engine::Vec2 point) override;

private:
    engine::SignalBus& _signalBus;
};

/// Hands out its points in turn, and then from the first again.
class SequentialSpawnPointProvider : public engine::Service, public ISpawnPointProvider {
public:
    explicit SequentialSpawnPointProvider(std::vector<engine::Vec2> points) : _points(std::move(points)) {}
    engine::Vec2 GetNextSpawnPoint() override;

private:
    std::vector<engine::Vec2> _points;
    std::size_t _index = 0;
};

/// Creates all of a floor's enemies at once.
class TowerEnemySpawner : public engine::Service, public IEnemySpawner {
public:
    TowerEnemySpawner(IEnemyFactory& factory, ISpawnPointProvider& points) : _factory(factory), _points(points) {}
    void SpawnEnemies(const std::vector<SpawnData>& spawns) override;

private:
    IEnemyFactory& _factory;
    ISpawnPointProvider& _points;
};

}  // namespace game
