#pragma once

#include "engine/scene/component.h"
#include "hero/damage/attack.h"
#include "hero/damage/attack_result.h"

namespace game {

/// Turns attacks into damage for the `IDamagable` on its object, which is immune for a moment after each hit.
class AttackReceiver : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Recieve(const std::shared_ptr<Attack>& attack);
    virtual float CalculateDamage(HitResult hitResult, const Attack& attack);
    /// Other players' avatars ignore every attack.
    void SetNetPlayer() { IsNetPlayer = true; }

    /// In seconds.
    float immuneTime = 0;
    engine::Handle<IDamagable> Damagable;
    bool IsImmune = false;
    bool IsNetPlayer = false;

protected:
    void Awake() override;
    void StartImmunity();

    bool isPlayer = false;

private:
    void FixedUpdate() override;

    float _immuneTimer = 0;
};

}  // namespace game
