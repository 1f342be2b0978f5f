/*
 * Carries a strike effect from whoever asks to the camera. The service only fires a signal; the
 * controller subscribes in its constructor and answers by pulsing colour values, so it has to
 * exist before the signal is fired.
 */
#include "hero/view/post_effects.h"

#include "engine/core/tween.h"
#include "foundation/signals.h"

namespace game {

using engine::PostEffects;
using engine::SignalBus;

void PostEffectService::BladeStrike() {
    SignalBus::Instance->Fire<BladeStrikeEffectSignal>();
}

void PostEffectService::LightStrike() {
    SignalBus::Instance->Fire<LightStrikeEffectSignal>();
}

PostEffectController::PostEffectController()
    : _saturation(&PostEffects::saturation, 0.01f),
      _contrast(&PostEffects::contrast, 0.01f),
      _postExposure(&PostEffects::exposure, 0.1f) {
    SignalBus::Instance->Subscribe<BladeStrikeEffectSignal>(this, [this] {
        _saturation.Pulse(-50);
        _contrast.Pulse(50);
    });
    // The second argument replaces the usual 0.1 seconds per unit: 0.5 × 0.2 makes this pulse last
    // 0.1 seconds.
    SignalBus::Instance->Subscribe<LightStrikeEffectSignal>(this, [this] { _postExposure.Pulse(0.5f, 0.2f); });
}

void PostEffectController::EffectContainer::Pulse(float value, std::optional<float> secondsPerUnit) {
    const auto set = [parameter = _parameter](float current) {
        // The camera is looked up at every step, so a pulse goes on without harm while there is
        // none.
        if (engine::Camera* camera = engine::Camera::Main()) camera->effects.*parameter = current;
    };
    // Two tweens left running would write the same value in turn.
    _tween.Stop();
    set(value);
    // A larger pulse takes longer, and the sign does not matter: -50 at 0.01 eases back in 0.5
    // seconds.
    const float seconds = std::abs(value) * secondsPerUnit.value_or(_durationChanging);
    _tween = engine::Tween::Value(this, value, 0, seconds, set, engine::Ease::InOutSine);
}

}  // namespace game
