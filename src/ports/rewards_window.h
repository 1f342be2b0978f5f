#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/published.h"

namespace game {

class IAcquirable;

/// The pop-up that reveals what a service has just granted. It grants nothing itself.
class IRewardsWindow : public engine::Published<IRewardsWindow> {
public:
    virtual ~IRewardsWindow() = default;
    /// While open, it starts again with the new rewards.
    virtual void Show(const engine::OrderedMap<IAcquirable*, float>& rewards) = 0;
};

}  // namespace game
