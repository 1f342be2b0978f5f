#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"

namespace game {

/// The game's way to ask for an effect over the whole screen.
class PostEffectService : public engine::Service, public engine::Published<PostEffectService> {
public:
    void BladeStrike();
    void LightStrike();
};

/// Pulses the colours of whichever camera is showing, when an effect signal asks for it.
class PostEffectController : public engine::Service {
public:
    PostEffectController();

private:
    /// One of the camera's effect values, which rests at 0.
    class EffectContainer : public engine::Object {
    public:
        EffectContainer(float engine::PostEffects::*parameter, float secondsPerUnit)
            : _parameter(parameter), _durationChanging(secondsPerUnit) {}

        /// Jumps to the value and eases back to rest.
        void Pulse(float value, std::optional<float> secondsPerUnit = {});

    private:
        float engine::PostEffects::*_parameter;
        float _durationChanging;
        engine::RoutineHandle _tween;
    };

    EffectContainer _saturation, _contrast, _postExposure;
};

}  // namespace game
