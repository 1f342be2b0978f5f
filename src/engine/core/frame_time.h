#pragma once

#include <cstdint>

namespace engine {

/// Frame time. Game time is scaled and can stand still; real time is not. For dates, see `Clock`.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;

    /// Game seconds since the last frame; inside a fixed step, the length of that step.
    static float Delta() { return _state.inFixedStep ? FixedDelta : _state.delta; }
    static float UnscaledDelta() { return _state.unscaledDelta; }
    /// Seconds since the start. Doubles, since a float is too coarse for a frame after a day of idling.
    static double Now() { return _state.now; }
    static double UnscaledNow() { return _state.unscaledNow; }
    static std::int64_t FrameCount() { return _state.frame; }
    static float Scale() { return _state.scale; }
    static void SetScale(float scale) { _state.scale = scale; }

private:
    friend class Runtime;
    struct State {
        double now, unscaledNow;
        float delta, unscaledDelta, scale;
        std::int64_t frame;
        bool inFixedStep;
    };
    static constexpr State Start{0, 0, 0, 0, 1, 0, false};
    static inline State _state = Start;
};

}  // namespace engine
