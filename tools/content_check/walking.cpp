/*
 * Checks that the hero can walk to what a scene wants reached. ProveWalkable makes a Walker per
 * spawn point, which joins the scene's tilemaps into movement zones and then tests interactables,
 * enemy spawn points and tower spawn points for a path from the start. Failures are added as lines
 * to one shared list, which stays empty when nothing is found.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content_check/proofs.h"
#include "content_check/survey.h"
#include "engine/physics/collider.h"
#include "engine/render/tilemap.h"
#include "foundation/scenes/scene_portal_cache.h"
#include "hero/movement/interactable.h"
#include "hero/movement/path_finder_service.h"
#include "world/enemies/enemy_spawner.h"
#include "world/tower/tower_installer.h"

namespace content_check {

using engine::Cell;
using engine::Vec2;

namespace {

/// Walks one scene with the game's own path finding.
class Walker {
public:
    Walker(engine::SceneAsset& scene, Vec2 start, std::vector<std::string>& problems)
        : _scene(scene), _start(Cell::At(start)), _problems(problems) {
        for (const auto* layer : AllIn<engine::Tilemap>(scene)) game::AddWalkableCells(_zones, *layer);
    }

    void VisitAll() {
        // From a start off the ground no path could be expected, so this one complaint stands in
        // for a long list of them.
        if (!_zones.Contains(_start)) return Complain("the hero's spawn point is not on the ground");
        for (auto* component : AllIn<engine::Component>(_scene)) {
            if (dynamic_cast<game::IInteractable*>(component)) Approach(*component);
        }
        for (const auto* spawner : AllIn<game::EnemySpawner>(_scene)) {
            for (const engine::GameObject* point : spawner->GetObject().Children()) {
                if (point->Tag() == "SpawnPoint") StandOn(point->Position());
            }
        }
        for (const auto* tower : AllIn<game::TowerInstaller>(_scene)) {
            for (const Vec2 point : tower->SpawnPoints()) StandOn(point);
        }
    }

private:
    bool CanWalkTo(Cell cell) const {
        // An empty path is read as no way, so the start cell is let through without asking for a
        // path to itself.
        return _zones.Contains(cell) && (cell == _start || !_zones.FindPath(_start, cell).empty());
    }

    void StandOn(Vec2 point) {
        if (!CanWalkTo(Cell::At(point)))
            Complain(fmt::format("the enemies at [{}, {}] cannot be walked to", point.x, point.y));
    }

    /// The hero reaches a thing only from the row in which its collider starts.
    void Approach(const engine::Component& thing) {
        const auto* collider = thing.GetComponent<engine::Collider>();
        if (!collider) {
            // The thing itself is in this list, so more than one means that another interactable
            // sits below it.
            const bool isHitThroughItsLimbs = thing.GetComponentsInChildren<game::IInteractable>(true).size() > 1;
            if (!isHitThroughItsLimbs) Complain(thing.ObjectName() + " has no collider to tap");
            return;
        }
        const engine::Rect bounds = collider->Bounds();
        // The margin makes up for rounding at the lower edge: 2.9995 gives row 3, where a plain
        // floor would give 2. One walkable cell of that row under the collider is enough.
        const int row = engine::FloorToInt(bounds.y + 0.001f);
        for (int x = engine::FloorToInt(bounds.x); x <= engine::FloorToInt(bounds.Max().x); ++x) {
            if (CanWalkTo({x, row})) return;
        }
        Complain(thing.ObjectName() + " cannot be walked to");
    }

    void Complain(const std::string& problem) { _problems.push_back(ProblemIn(_scene, problem)); }

    engine::SceneAsset& _scene;
    Cell _start;
    game::MovementZones _zones;
    std::vector<std::string>& _problems;
};

}  // namespace

std::vector<std::string> ProveWalkable() {
    std::vector<std::string> problems;
    for (engine::SceneAsset* scene : PlayableScenes()) {
        const auto starts = AllIn<game::PlayerSpawnPoint>(*scene);
        if (starts.empty()) problems.push_back(ProblemIn(*scene, "it has no PlayerSpawnPoint"));
        // The walks are independent, so a thing out of reach from two spawn points is reported
        // twice.
        for (const auto* start : starts) Walker(*scene, start->Position(), problems).VisitAll();
    }
    return problems;
}

}  // namespace content_check
