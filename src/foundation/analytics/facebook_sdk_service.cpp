/*
 * Activates the social kit at construction and at every resume, and initialises it first where
 * that has not happened yet.
 */
#include "foundation/analytics/facebook_sdk_service.h"

#include "engine/core/frame_time.h"
#include "foundation/signals.h"
#include "platform/telemetry.h"

namespace game {

FacebookSDKService::FacebookSDKService(platform::SocialSink& sink) : _sink(sink) {
    engine::SignalBus::Instance->Subscribe<AppPausedSignal>(this, [this](const AppPausedSignal& signal) {
        if (!signal.IsPaused) LogicInitFB();
    });
    LogicInitFB();
}

void FacebookSDKService::LogicInitFB() {
    if (_sink.IsInitialized()) return _sink.ActivateApp();
    // Captures the sink and not the service. The second callback stops game time while the game is
    // hidden.
    _sink.Initialize(
        [&sink = _sink] {
            if (sink.IsInitialized()) sink.ActivateApp();
        },
        [](bool gameShown) { engine::Time::SetScale(gameShown ? 1 : 0); });
}

}  // namespace game
