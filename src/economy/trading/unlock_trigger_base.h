#pragma once

#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace game {

/// A condition that opens a lot, a recipe or a slot. It keeps no state and announces nothing: ask it when redrawing.
class UnlockTriggerBase : public engine::Asset {
public:
    /// What is still needed, as the player reads it.
    virtual std::string ConditionFormatted() const = 0;
    virtual engine::Sprite* Sprite() const { return nullptr; }
    virtual bool IsUnlocked() const = 0;
};

}  // namespace game
