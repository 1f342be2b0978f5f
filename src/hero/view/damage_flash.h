#pragma once

#include "engine/scene/component.h"

namespace game {

/// Flashes the sprite on its object, and lets it fade back.
class DamageFlash : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void CallDamageFlash();

    engine::Color flashColor;
    float flashTime = 0.25f;

private:
    engine::Routine Flash();
};

}  // namespace game
