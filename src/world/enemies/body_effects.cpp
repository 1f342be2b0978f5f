/*
 * Gives small objects their motion and their end. Toss pushes one through its rigidbody, and
 * FadeAway lowers a sprite's alpha frame by frame before destroying the object; CoinFx chains a
 * delay and that fade from its start.
 */
#include "world/enemies/body_effects.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Toss(engine::GameObject& object) {
    constexpr float Force = 300;
    // The force is -150 to 150 sideways and 150 to 300 upwards, so the sideways part never exceeds
    // the lift.
    const float x = engine::Random::Range(-0.5f, 0.5f);
    const float y = engine::Random::Range(0.5f, 1.f);
    object.RequireComponent<engine::Rigidbody>().AddForce({x * Force, y * Force});
}

engine::Routine FadeAway(engine::Handle<engine::GameObject> object, float seconds) {
    const engine::Handle<engine::SpriteRenderer> renderer = object->GetComponentInChildren<engine::SpriteRenderer>();
    // With zero seconds the loop is skipped and the object is destroyed at once.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += engine::Time::Delta();
        // Over 0.5 seconds, 0.25 elapsed gives an alpha of 0.5. The last frame can overshoot, and
        // the clamp then holds the alpha at 0.
        if (renderer) renderer->SetAlpha(1 - engine::Clamp01(elapsed / seconds));
        co_await engine::NextFrame();
    }
    object->Destroy();
}

void CoinFx::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("fadeOutTime", fadeOutTime);
    fields("fadeOutDelay", fadeOutDelay);
}

void CoinFx::Start() {
    StartRoutine(FadeOut());
}

engine::Routine CoinFx::FadeOut() {
    co_await engine::Seconds(fadeOutDelay);
    const engine::Handle<engine::GameObject> coin = &GetObject();
    co_await FadeAway(coin, fadeOutTime);
}

}  // namespace game
