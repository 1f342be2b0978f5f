/*
 * Tints the sprite with a colour and lowers its strength to nothing over `flashTime`, one step per
 * frame.
 */
#include "hero/view/damage_flash.h"

#include "engine/core/frame_time.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void DamageFlash::Describe(engine::Fields& fields) {
    fields("flashColor", flashColor);
    fields("flashTime", flashTime);
}

void DamageFlash::CallDamageFlash() {
    StartRoutine(Flash());
}

engine::Routine DamageFlash::Flash() {
    const engine::Handle renderer = &RequireComponent<engine::SpriteRenderer>();
    renderer->flashColor = flashColor;
    for (float elapsed = 0; elapsed < flashTime;) {
        elapsed += engine::Time::Delta();
        // With 0.25 seconds, 0.1 elapsed leaves 0.6. The clamp makes the last step exactly 0, so
        // no tint remains after a long frame.
        renderer->flashAmount = 1 - engine::Clamp01(elapsed / flashTime);
        co_await engine::NextFrame();
    }
}

}  // namespace game
