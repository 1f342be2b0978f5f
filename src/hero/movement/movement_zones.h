#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/maths.h"

namespace game {

/// The cells of a scene that can be walked or climbed, and the routes through them.
class MovementZones {
public:
    bool Contains(engine::Cell cell) const { return _members.contains(cell); }
    void Add(engine::Cell cell);
    void Clear();

    /// From start to end, both included; empty when there is no way. The search heads straight for the goal, so the
    /// route is not always the shortest. The start itself need not be walkable.
    std::vector<engine::Cell> FindPath(engine::Cell start, engine::Cell end) const;

private:
    std::unordered_set<engine::Cell> _members;
};

}  // namespace game
