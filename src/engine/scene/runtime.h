#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace engine {

class Canvas;

/// What the runtime asks of the desktop. A run without a window uses this base, which only remembers.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void OpenUrl(const std::string& url) { lastUrl = url; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }
    virtual std::string Clipboard() { return _clipboard; }
    virtual void KeepScreenAwake(bool) {}

    std::string lastUrl;

private:
    std::string _clipboard;
};

struct RuntimeOptions {
    std::string contentFolder;
    /// Where the generated sounds are. Empty for silence.
    std::string soundFolder;
    std::string dataFolder;
    std::string version = "1.0.0";
    std::uint64_t seed = 1;
    /// With a start time the clock moves only with the frames, and each frame waits for the background work.
    std::optional<DateTime> simulatedStart;
    Vec2 screenSize{1280, 720};
    /// Turns the developer console on.
    bool debug = false;
    /// Not owned. Null without a window.
    Desktop* desktop = nullptr;
};

/// The whole engine, with or without a window: it owns every engine service and runs the frame. One lives at a time,
/// and leaves nothing behind.
class Runtime : public Published<Runtime> {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    /// Plays one frame: background results, input, a pending scene load, `Start`, fixed steps with physics, service
    /// ticks, `Update`, routines and tweens, animators, `LateUpdate`, the interface, end-of-frame waits, destruction.
    void Step(float realSeconds);
    void Draw(Canvas& canvas);
    /// Ends the objects and then the services, while the rest of the engine still works. The destructor does so too.
    void Shutdown();

    /// The services that live for the whole run.
    Container& Services();
    const RuntimeOptions& Options() const { return _options; }
    const std::string& DataFolder() const { return _options.dataFolder; }
    const std::string& AppVersion() const { return _options.version; }
    bool IsDebug() const { return _options.debug; }

    /// In pixels.
    Vec2 ScreenSize() const { return _options.screenSize; }
    void SetScreenSize(Vec2 size) { _options.screenSize = size; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    Desktop& GetDesktop() { return *_options.desktop; }
    /// Opens a web or mail link; anything else is ignored.
    void OpenUrl(const std::string& url);

    /// True on going to the background, false on coming back. The game plays on in between.
    Event<bool> PauseChanged;
    void SetPaused(bool paused);

    /// Asked each frame after `RequestQuit`, until no handler clears the flag.
    Event<bool&> WantsToQuit;
    /// Raised once when quitting is agreed. Frames go on until `WantsToQuit` agrees again, so a last save can end.
    Event<> Quitting;
    void RequestQuit();
    /// Takes back a request that a handler of `WantsToQuit` is still holding up, as when the player chose to stay.
    void CancelQuit();
    /// How many times quitting was asked for, including while a request was under way.
    int QuitRequests() const { return _quitRequests; }
    bool HasQuit() const { return _quit == QuitStage::Done; }

private:
    struct Systems;
    enum class QuitStage { None, Requested, Announced, Done };

    void RunFixedSteps();
    void AdvanceQuit();

    RuntimeOptions _options;
    Desktop _noDesktop;
    std::unique_ptr<Systems> _systems;
    double _unsteppedSeconds = 0;
    int _targetFrameRate = 60;
    bool _paused = false;
    QuitStage _quit = QuitStage::None;
    int _quitRequests = 0;
};

}  // namespace engine
