#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/published.h"

namespace game {

class IAcquirable;

/// The overlay of a tower floor: its timer, and the panels that follow a win and a loss.
class ITowerFloorScreen : public engine::Published<ITowerFloorScreen> {
public:
    virtual ~ITowerFloorScreen() = default;

    virtual void EnableTimer() = 0;
    virtual void SetTimer(float seconds) = 0;
    virtual void SetEnemies(int remaining) = 0;
    virtual void LevelFail(int tickets, bool canEnter, int floorIndex) = 0;
    virtual void LevelSuccess(int tickets, bool canEnter, int floorIndex,
                              const engine::OrderedMap<IAcquirable*, float>& rewards) = 0;
};

}  // namespace game
