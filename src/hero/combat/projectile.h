#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "hero/damage/attack.h"

namespace game {

/// Flies along the x axis, or stands still, and hurts what it touches until its targets, range or time run out.
class Projectile : public engine::Component, public IAttack {
public:
    void Describe(engine::Fields& fields) override;

    /// Places it at the reference plus the offsets. It flies the way the reference faces, unless overridden.
    void Fire(const engine::GameObject& reference, float xOffset = 0, float yOffset = 0, float directionOverride = 0);
    /// With the hero's stats. Counts a target; once they are spent, the attack is harmless.
    std::shared_ptr<Attack> CreateAttack() override;

    float speed = 0;
    /// For these two, 0 is no limit.
    float maxRange = 0;
    int maxTargets = 0;
    float maxLifetime = 10;
    float flatDamage = 0, additionalDamage = 0, damageMultiplier = 1;
    float TargetsHit = 0;

private:
    void Update() override;
    bool IsSpent() const { return maxTargets > 0 && TargetsHit >= static_cast<float>(maxTargets); }

    float _direction = 1;
    float _lifetime = 0;
    engine::Vec2 _startPosition;
};

/// Reports where its object was when it was destroyed, unless it merely went with its scene or its parent.
class ProjectileDestructionHandler : public engine::Component {
public:
    void Initialize(std::function<void(engine::Vec2)> callback) { _onDestroyedCallback = std::move(callback); }

protected:
    void OnDestroy() override;

private:
    std::function<void(engine::Vec2)> _onDestroyedCallback;
};

}  // namespace game
