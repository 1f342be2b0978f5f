#include "hero/view/post_effects.h"

#include "engine/core/tween.h"
#include "foundation/signals.h"
#include "foundation/util/logger.h"

namespace game {

using engine::PostEffects;
using engine::SignalBus;

namespace {

constexpr float DebugShakeSeconds = 2;
constexpr float ShakeGain = 5;
/// How far the camera strays, in world units, for each unit of gain.
constexpr float ShakeNoise = 0.05f;

}  // namespace

PostEffectService::PostEffectService() {
    SignalBus::Instance->Subscribe<DebugEffectSignal>(this, [this] {
        OnCameraShaked.Raise(DebugShakeSeconds);
        Logger::Log("PostEffectService Handle");
    });
}

void PostEffectService::BladeStrike() {
    SignalBus::Instance->Fire<BladeStrikeEffectSignal>();
}

void PostEffectService::LightStrike() {
    SignalBus::Instance->Fire<LightStrikeEffectSignal>();
}

PostEffectController::PostEffectController()
    : _chromaticAberration(&PostEffects::chromaticAberration, 5),
      _saturation(&PostEffects::saturation, 0.01f),
      _contrast(&PostEffects::contrast, 0.01f),
      _postExposure(&PostEffects::exposure, 0.1f) {
    SignalBus::Instance->Subscribe<BladeStrikeEffectSignal>(this, [this] {
        _saturation.Pulse(-50);
        _contrast.Pulse(50);
    });
    SignalBus::Instance->Subscribe<LightStrikeEffectSignal>(this, [this] { _postExposure.Pulse(0.5f, 0.2f); });
    SignalBus::Instance->Subscribe<DebugEffectSignal>(this, [this] { _chromaticAberration.Pulse(1); });
}

void PostEffectController::EffectContainer::Pulse(float value, std::optional<float> secondsPerUnit) {
    const auto set = [parameter = _parameter](float current) {
        if (engine::Camera* camera = engine::Camera::Main()) camera->effects.*parameter = current;
    };
    _tween.Stop();
    set(value);
    const float seconds = std::abs(value) * secondsPerUnit.value_or(_durationChanging);
    _tween = engine::Tween::Value(this, value, 0, seconds, set, engine::Ease::InOutSine);
}

void CameraEffector::Awake() {
    PostEffectService::Instance->OnCameraShaked.Subscribe(this, &CameraEffector::Shake);
}

void CameraEffector::Shake(float seconds) {
    _shakeTween.Stop();
    _shakeTween = engine::Tween::Value(this, ShakeGain, 0, seconds, [this](float gain) {
        RequireComponent<engine::Camera>().shakeAmplitude = gain * ShakeNoise;
    });
}

}  // namespace game
