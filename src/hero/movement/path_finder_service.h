#pragma once

#include <optional>
#include <vector>

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "hero/movement/movement_zones.h"

namespace engine {
class Tilemap;
}

namespace game {

class EnemyNpcController;
class IInteractable;

/// Whether a tapped point lies above or below the hero.
enum class LookupType { Up, Down };

/// Adds the cells that a layer lets the hero stand on or climb; some layers have none.
void AddWalkableCells(MovementZones& zones, const engine::Tilemap& layer);

/// Reads the walkable cells out of each scene's tile layers, and answers where to walk.
class PathFinderService : public engine::Service, public engine::Published<PathFinderService> {
public:
    PathFinderService();

    /// Runs on every scene load; call it again after changing the map.
    void CalculateMovementZones();
    /// One object for the whole run, refilled for each scene.
    const game::MovementZones& MovementZones() const { return _zones; }

    /// Empty when the end cannot be reached.
    std::vector<engine::Cell> FindPath(engine::Cell start, engine::Cell end) const {
        return _zones.FindPath(start, end);
    }
    /// By the length of the walk. Null when none can be reached.
    IInteractable* FindClosestAliveEnemy(engine::Vec2 position) const;
    std::vector<EnemyNpcController*> GetAllEnemies() const;
    /// The tile to stand on for a tap at that point.
    std::optional<engine::Cell> GetTileAtPostion(engine::Vec2 point, LookupType lookup) const;

private:
    bool IsInsideMap(engine::Cell cell) const;

    std::vector<engine::Handle<engine::Tilemap>> _tilemaps;
    game::MovementZones _zones;
};

}  // namespace game
