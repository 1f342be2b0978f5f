#pragma once

#include "engine/assets/asset.h"

namespace game {

/// The build's switches.
class GameConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// Opens all portals.
    bool isDebug = false;
    bool skipTutorial = false;
    bool isRewardCollected = false;
    bool isAutoLootOn = false;
    bool isCompensated = false;
};

}  // namespace game
