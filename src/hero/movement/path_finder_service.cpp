/*
 * Rebuilds the walkable zones and the list of tile layers on a scene load, then answers from them.
 * Routes and the nearest enemy come from searching the zones, while a tap is resolved on the tile
 * layers themselves, by dropping to the first tile below it and climbing to the surface. The
 * answers hold for the map as it was last read, except that tap lookups ask the layers directly.
 */
#include "hero/movement/path_finder_service.h"

#include <algorithm>
#include <limits>

#include "engine/render/tilemap.h"
#include "engine/scene/world.h"
#include "foundation/signals.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

using engine::Cell;
using engine::Tilemap;

namespace {

constexpr Cell Above{0, 1}, Below{0, -1};

bool IsLadders(const Tilemap& layer) {
    return layer.ObjectName() == "Ladders";
}

bool IsDecorative(const Tilemap& layer) {
    return layer.ObjectName() == "Decorative";
}

bool CanBeFought(const EnemyNpcController& enemy) {
    return enemy.alive &&
           std::ranges::any_of(enemy.Colliders, [](const auto& collider) { return collider && collider->IsEnabled(); });
}

}  // namespace

PathFinderService::PathFinderService() {
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, &PathFinderService::CalculateMovementZones);
}

void PathFinderService::CalculateMovementZones() {
    _zones.Clear();
    _tilemaps.clear();
    for (Tilemap* layer : engine::World::FindAll<Tilemap>()) {
        if (layer->ObjectName() == "Background") continue;
        // Layers that add no walkable cells, such as "Decorative", are kept too, since they still
        // count towards the map's extent and as cover in a tap lookup.
        _tilemaps.emplace_back(layer);
        AddWalkableCells(_zones, *layer);
    }
}

void AddWalkableCells(MovementZones& zones, const Tilemap& layer) {
    if (IsDecorative(layer) || layer.ObjectName() == "Background" || layer.ObjectName() == "Boundary") return;
    const bool ladders = IsLadders(layer);
    for (int y = layer.MinCell().y; y < layer.MaxCell().y; ++y) {
        for (int x = layer.MinCell().x; x < layer.MaxCell().x; ++x) {
            const Cell cell{x, y};
            if (!layer.HasTile(cell)) continue;
            if (ladders) {
                // A ladder's tile is walkable itself, whereas any other tile offers the cell above
                // it, if this same layer leaves that free: ground at (4, 2) with nothing at (4, 3)
                // adds (4, 3).
                zones.Add(cell);
            } else if (!layer.HasTile(cell + Above)) {
                zones.Add(cell + Above);
            }
        }
    }
}

std::vector<EnemyNpcController*> PathFinderService::GetAllEnemies() const {
    return engine::World::FindAll<EnemyNpcController>();
}

IInteractable* PathFinderService::FindClosestAliveEnemy(engine::Vec2 position) const {
    const Cell start{engine::RoundToInt(position.x), engine::RoundToInt(position.y)};
    EnemyNpcController* closest = nullptr;
    std::size_t shortest = 0;
    for (EnemyNpcController* enemy : GetAllEnemies()) {
        if (!CanBeFought(*enemy)) continue;
        const std::size_t length = FindPath(start, Cell::At(enemy->Position())).size();
        // A length of 0 means no route, while an enemy in the start cell gives 1. On a tie the
        // enemy found first stays.
        if (length > 0 && (!closest || length < shortest)) {
            closest = enemy;
            shortest = length;
        }
    }
    return closest;
}

bool PathFinderService::IsInsideMap(Cell cell) const {
    return std::ranges::any_of(_tilemaps, [cell](const auto& layer) {
        return layer && cell.x >= layer->MinCell().x && cell.x < layer->MaxCell().x && cell.y >= layer->MinCell().y &&
               cell.y < layer->MaxCell().y;
    });
}

std::optional<Cell> PathFinderService::GetTileAtPostion(engine::Vec2 point, LookupType lookup) const {
    std::vector<const Tilemap*> layers;
    for (const auto& layer : _tilemaps) {
        if (layer && (lookup == LookupType::Up || !IsLadders(*layer))) layers.push_back(layer.Get());
    }
    const auto isCovered = [&layers](Cell cell) {
        return std::ranges::any_of(layers, [cell](const Tilemap* layer) { return layer->HasTile(cell + Above); });
    };

    // A tap high in the sky, above every map, still means the ground below it.
    int top = std::numeric_limits<int>::min();
    for (const auto& layer : _tilemaps) {
        if (layer) top = std::max(top, layer->MaxCell().y - 1);
    }
    std::optional<Cell> found;
    for (const Tilemap* layer : layers) {
        if (IsDecorative(*layer)) continue;
        Cell cell = Cell::At(point);
        // With a top row of 9, a tap at height 30 starts from 9. Left at 30, its first step down
        // would still be outside the map and end the search.
        cell.y = std::min(cell.y, top);
        while (!layer->HasTile(cell)) {
            cell = cell + Below;
            if (!IsInsideMap(cell)) break;
        }
        while (isCovered(cell)) cell = cell + Above;
        // Cover counts from all the chosen layers, so the climb may end on another layer's tile,
        // which this one must not claim. Where several layers answer, the last one wins.
        if (layer->HasTile(cell)) found = cell;
    }
    return found;
}

}  // namespace game
