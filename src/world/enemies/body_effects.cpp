#include "world/enemies/body_effects.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

void Toss(GameObject& object) {
    constexpr float Force = 300;
    const float x = Random::Range(-0.5f, 0.5f);
    const float y = Random::Range(0.5f, 1.f);
    object.RequireComponent<Rigidbody>().AddForce({x * Force, y * Force});
}

Routine FadeAway(Handle<GameObject> object, float seconds) {
    const Handle<SpriteRenderer> renderer = object->GetComponentInChildren<SpriteRenderer>();
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        if (renderer) renderer->SetAlpha(1 - Clamp01(elapsed / seconds));
        co_await NextFrame();
    }
    object->Destroy();
}

void CoinFx::Describe(Fields& f) {
    Component::Describe(f);
    f("fadeOutTime", fadeOutTime);
    f("fadeOutDelay", fadeOutDelay);
}

void CoinFx::Start() {
    StartRoutine(FadeOut());
}

Routine CoinFx::FadeOut() {
    co_await Seconds(fadeOutDelay);
    const Handle<GameObject> coin = &GetObject();
    co_await FadeAway(coin, fadeOutTime);
}

}  // namespace game
