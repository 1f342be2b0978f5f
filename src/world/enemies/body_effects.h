#pragma once

#include "engine/scene/component.h"

namespace game {

/// Throws a coin or a pickup upwards, and a little to either side.
void Toss(engine::GameObject& object);

/// Fades the object's sprite to nothing, then destroys the object.
engine::Routine FadeAway(engine::Handle<engine::GameObject> object, float seconds);

/// A coin that an enemy throws out with its gold: only a sight, which lies for a moment and fades.
class CoinFx : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float fadeOutTime = 0.5f;
    float fadeOutDelay = 1;

private:
    void Start() override;
    engine::Routine FadeOut();
};

}  // namespace game
