/*
 * Owns the engine's systems and plays each frame through them in a fixed order. A step first
 * advances time, then brings in background results, input and a pending scene, then runs the
 * updates, and destroys doomed objects near the end, when the callbacks before it are done with
 * them. Quitting is a small state machine moved on once at the end of each step. Drawing is
 * separate and advances no time.
 */
#include "engine/scene/runtime.h"

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/files.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/signal_bus.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine_types.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// After a stall the game loses time rather than jump.
constexpr float LongestFrame = 1.f / 3;

std::unique_ptr<Clock> MakeClock(const RuntimeOptions& options) {
    if (options.simulatedStart) return std::make_unique<ManualClock>(*options.simulatedStart);
    return std::make_unique<SystemClock>();
}

}  // namespace

/// In the order of their dependencies, so that they also end in a safe order.
struct Runtime::Systems {
    explicit Systems(const RuntimeOptions& options)
        : clock(MakeClock(options)),
          random(options.seed),
          preferences(options.dataFolder + "/preferences.json"),
          console(options.debug ? std::make_unique<Console>() : nullptr),
          mixer(options.soundFolder),
          resources(options.contentFolder) {}

    // Members are built in this order and destroyed in reverse. `overlay` takes `resources`, so it
    // must come after it, and `services` is destroyed first, while the rest still stands.
    std::unique_ptr<Clock> clock;
    Random random;
    Preferences preferences;
    std::unique_ptr<Console> console;
    SignalBus signals;
    Input input;
    Mixer mixer;
    Physics physics;
    Scheduler scheduler;
    Resources resources;
    ui::UISystem overlay{resources};
    World world;
    Container services;
};

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    // From here on the pointer is not null, which lets `OpenUrl` and `GetDesktop` use it
    // unchecked.
    if (!_options.desktop) _options.desktop = &_noDesktop;
    Time::_state = Time::Start;
    CreateFolders(_options.dataFolder);
    // Comes after the time is reset and the data folder created, so the systems start with both in
    // place.
    _systems = std::make_unique<Systems>(_options);
    RegisterEngineTypes(_systems->resources);
}

Runtime::~Runtime() {
    Shutdown();
}

void Runtime::Shutdown() {
    _systems->scheduler.Shutdown();
    _systems->world.End();
    _systems->services.Clear();
    // Ended a second time to remove any objects that were placed while the services were being
    // cleared.
    _systems->world.End();
}

Container& Runtime::Services() {
    return _systems->services;
}

void Runtime::Step(float realSeconds) {
    Time::State& time = Time::_state;
    // A stall of 2 s counts as 1/3 s here; with a scale of 0.5, `delta` is then 1/6 s. The clock
    // below still advances by the full 2 s.
    time.unscaledDelta = std::min(realSeconds, LongestFrame);
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    ++time.frame;

    Systems& systems = *_systems;
    systems.clock->Advance(TimeSpan::FromSeconds(realSeconds));
    systems.services.Initialize();
    // With simulated time, results must arrive in the same frame on every run, however fast the
    // threads are.
    if (_options.simulatedStart) Worker::WaitUntilAllIdle();
    Worker::DeliverResults();
    systems.input.Dispatch();
    systems.world.LoadPendingScene();
    systems.world.StartNewComponents();
    RunFixedSteps();
    systems.services.Tick();
    World::SceneServices().Tick();
    systems.world.Update();
    systems.scheduler.Update();
    Animator::AdvanceAll();
    systems.world.LateUpdate();
    if (IOverlay::Instance) Guarded([] { IOverlay::Instance->Update(); });
    systems.scheduler.EndFrame();
    systems.world.DestroyDoomed();
    AdvanceQuit();
}

void Runtime::RunFixedSteps() {
    Time::_state.inFixedStep = true;
    // Time too short for a step is carried over. If `FixedDelta` were 0.02, a frame of 0.05 s
    // would run two steps and leave 0.01 s for the next frame. The scaled delta is used, so a
    // scale of 0 runs no steps.
    for (_unsteppedSeconds += Time::_state.delta; _unsteppedSeconds >= Time::FixedDelta;) {
        _unsteppedSeconds -= Time::FixedDelta;
        _systems->services.FixedTick();
        World::SceneServices().FixedTick();
        _systems->world.FixedUpdate();
        _systems->physics.Step();
    }
    Time::_state.inFixedStep = false;
}

void Runtime::Draw(Canvas& canvas) {
    if (Camera* camera = Camera::Main()) {
        Guarded([&] { camera->Draw(canvas); });
    } else {
        canvas.Fill(Rect::Between({}, canvas.Size()), Color::Hex(0));
    }
    if (IOverlay::Instance) Guarded([&] { IOverlay::Instance->Draw(canvas); });
    Sprite::TrimCaches();
}

void Runtime::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) {
        _options.desktop->OpenUrl(url);
    }
}

void Runtime::SetPaused(bool paused) {
    // `exchange` returns the old value, so setting the same state again raises nothing.
    if (std::exchange(_paused, paused) != paused) PauseChanged.Raise(paused);
}

void Runtime::RequestQuit() {
    ++_quitRequests;
    // A repeated request does not send a quit that is already announced back to the start.
    if (_quit == QuitStage::None) _quit = QuitStage::Requested;
}

void Runtime::CancelQuit() {
    if (_quit != QuitStage::Done) _quit = QuitStage::None;
}

void Runtime::AdvanceQuit() {
    if (_quit == QuitStage::None || _quit == QuitStage::Done) return;
    // Starts as true, so having no handlers counts as consent. Handlers object by clearing it.
    bool agreed = true;
    WantsToQuit.Raise(agreed);
    if (!agreed) return;
    // Takes one stage per agreed frame: a request during frame 5 that meets no objection is
    // announced at the end of frame 5 and done at the end of frame 6.
    _quit = _quit == QuitStage::Requested ? QuitStage::Announced : QuitStage::Done;
    if (_quit == QuitStage::Announced) Quitting.Raise();
}

}  // namespace engine
