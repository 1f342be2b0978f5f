#pragma once

#include "foundation/pools/object_pool.h"
#include "hero/movement/interactable.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class ArrowSkin;

/// The bow's arrow: it homes in on its target and delivers the attack on arrival.
class ArrowProjectile : public Poolable {
public:
    /// From the bow to where it starts, and from the target's feet to where it lands.
    static constexpr engine::Vec2 FlightOffset{0, 1.7f};

    void Describe(engine::Fields& fields) override;
    void SetSkin(const ArrowSkin* skin);

    float speed = 10;
    std::shared_ptr<game::Attack> Attack;
    engine::Handle<IAutoAttackable> Target;

protected:
    void Awake() override;

private:
    void Update() override;
    void Hit();
    void ReturnToPool();

    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};

/// The staff's burst: it plays once each time it is taken from its pool.
class SkillVisualEffect : public Poolable {
protected:
    void OnEnable() override;

private:
    engine::Routine PlayDefaultAnimationAndDestroy();
};

}  // namespace game
