/*
 * Stores the walkable cells and searches them greedily: the open cell with the smallest horizontal
 * plus vertical distance to the goal is expanded next, whatever the walk so far.
 */
#include "hero/movement/movement_zones.h"

#include <algorithm>
#include <unordered_map>

namespace game {

using engine::Cell;

void MovementZones::Add(Cell cell) {
    _members.insert(cell);
}

void MovementZones::Clear() {
    _members.clear();
}

std::vector<Cell> MovementZones::FindPath(Cell start, Cell end) const {
    if (start != end && !Contains(end)) return {};

    const auto distanceToEnd = [end](Cell cell) {
        return std::abs(std::int64_t{cell.x} - end.x) + std::abs(std::int64_t{cell.y} - end.y);
    };
    // The start is its own predecessor, which marks it as visited and ends the walk back.
    std::unordered_map<Cell, Cell> cameFrom{{start, start}};
    std::vector<Cell> open{start};
    while (!open.empty()) {
        const auto nearest = std::ranges::min_element(open, {}, distanceToEnd);
        const Cell cell = *nearest;
        open.erase(nearest);
        if (cell == end) {
            std::vector<Cell> path{end};
            while (path.back() != start) path.push_back(cameFrom[path.back()]);
            std::ranges::reverse(path);
            return path;
        }
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            // `emplace` fails for a cell already reached, so none is queued twice and the search
            // ends even when the goal is cut off.
            if (Contains(cell + step) && cameFrom.emplace(cell + step, cell).second) open.push_back(cell + step);
        }
    }
    return {};
}

}  // namespace game
