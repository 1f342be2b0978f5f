#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// Makes the fire in the scene burn as fast as the bonfire does.
class BonfireBurnAnimator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    engine::Handle<engine::Animator> _animator;
};

}  // namespace game
