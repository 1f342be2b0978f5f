#pragma once

#include "foundation/pools/object_pool.h"
#include "hero/movement/interactable.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ArrowSkin;

/// The bow's arrow: it homes in on its target and delivers the attack on arrival.
class ArrowProjectile : public Poolable {
public:
    void Describe(engine::Fields& f) override;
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
