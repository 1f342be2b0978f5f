/*
 * Bridges the engine's own events to the signal bus, so listeners need to know only the bus.
 */
#include "foundation/app_signal_emitter_service.h"

#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "foundation/signals.h"

namespace game {

AppSignalEmitterService::AppSignalEmitterService() {
    // The bus and the runtime must both exist before this service is built. The handlers keep a
    // reference to the bus.
    engine::SignalBus& bus = *engine::SignalBus::Instance;
    engine::Runtime& runtime = *engine::Runtime::Instance;
    engine::World::SceneLoaded.Subscribe(this,
                                         [&bus](const std::string& name) { bus.Fire(AppLoadedSceneSignal{name}); });
    runtime.PauseChanged.Subscribe(this, [&bus](bool paused) { bus.Fire(AppPausedSignal{paused}); });
    runtime.Quitting.Subscribe(this, [&bus] { bus.Fire(AppExitSignal{}); });
}

}  // namespace game
