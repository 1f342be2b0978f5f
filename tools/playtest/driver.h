#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/maths.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine
namespace game {
class App;
}

namespace playtest {

/// The game did not do what a script or test asked of it.
class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    /// A temporary folder when empty.
    std::string dataFolder;
    /// The game's own when empty.
    std::string contentFolder;
    /// The embedded server when empty.
    std::string serverUrl;
    std::uint64_t seed = 1;
    engine::DateTime now = engine::DateTime::FromCivil(2026, 3, 1, 12);
    engine::Vec2 screenSize{1280, 720};
    /// Runs before the first service is made, at every launch: the place for `Resources::Define`.
    std::function<void()> beforeInstall;
};

/// What the player is asked at the start when the device holds a save newer than the cloud's, and what they answer.
enum class SaveChoice {
    /// The game must not ask.
    Unasked,
    /// The game must ask; the player keeps the device's save.
    Local,
    /// The game must ask; the player keeps the cloud's save.
    Cloud,
    /// For play by chance, where a quit may come before the cloud has the save: if asked, keep the device's.
    LocalIfAsked,
};

/// Plays the whole real game without a window, at 30 frames a game second and as fast as it can. Services are reached
/// through their `Instance`. An exception that the game logs throws `Failure` out of the call that played that frame,
/// and so does a save that the game wrote which its start would refuse, or would have to mend: each is read back as
/// soon as it is written, through the start's own reader.
class Driver {
public:
    static constexpr float FrameSeconds = 1.f / 30;

    /// Launches the game, which then is before its first frame.
    explicit Driver(Options options = {});
    ~Driver();

    /// Gets through the login screen by taps, and waits until the hero stands in a scene. Fails when the game asks
    /// which of two saves to load and `choice` does not expect that, or does not ask and `choice` expects it.
    void Start(SaveChoice choice = SaveChoice::Unasked);
    /// Quits as a player would, also past the question that the game asks while it cannot save, and waits for the game
    /// to end.
    void Quit();
    /// Quits, lets that time pass, and launches again on the same data folder, up to but not including `Start`.
    void Relaunch(engine::TimeSpan away = {});
    /// The app goes to the background and returns.
    void Pause();

    void Step(int frames = 1);
    /// One frame of that length, as a loaded machine draws them.
    void SlowFrame(float seconds);
    void Wait(float seconds);
    /// Plays on until the condition holds, or fails naming `what`.
    void Until(const std::string& what, const std::function<bool()>& condition, float maxSeconds = 120);
    void UntilScene(const std::string& scene);
    void UntilShown(const std::string& name);
    void UntilText(const std::string& name, const std::string& text);

    /// A name is an element's ("outer/inner" to scope) or a scene object's. Fails when it is hidden or covered.
    void Tap(const std::string& name);
    void Tap(engine::GameObject& object);
    /// Walks towards a scene object by taps on the ground until it is in sight, then taps it.
    void Reach(const std::string& name);
    void Reach(engine::GameObject& object);
    /// At screen pixels from the lower left.
    void TapAt(engine::Vec2 point);
    /// As a player's finger taps: pressed at the point where the element or object is shown, and lifted there a few
    /// frames later, whatever has moved meanwhile.
    void Click(const std::string& name);
    void ClickAt(engine::Vec2 point);
    void Drag(const std::string& from, const std::string& to);
    void DragBetween(engine::Vec2 from, engine::Vec2 to);
    void Type(const std::string& text);
    /// A debug console command.
    void Console(const std::string& line);
    /// Changes scene without walking there, and waits until it can be played.
    void GoTo(const std::string& scene);

    bool IsShown(const std::string& name) const;
    /// The texts of the element and of what is visible inside it.
    std::string TextOf(const std::string& name) const;
    void Shot(const std::string& pngFile);
    /// The visible elements with their texts, and the scene's objects.
    std::string Dump() const;

    const std::string& DataFolder() const { return _options.dataFolder; }
    /// For a test that provokes exceptions on purpose.
    bool tolerateExceptions = false;

private:
    void Launch();
    /// Reads the save just written as the next start would, and notes why that start would not take it as it stands.
    void ReadBack();
    engine::Vec2 Locate(const std::string& name);
    void WaitUntilPlayable();
    void FailOnException();

    Options _options;
    bool _ownsDataFolder = false;
    int _exceptionsSeen = 0;
    std::unique_ptr<game::App> _app;
    /// Owns the read-back's subscription, and ends it with the game.
    std::unique_ptr<engine::Object> _readBack;
    /// Why a save that the game wrote would not be taken as it stands; empty while each is.
    std::string _readBackFailure;
};

}  // namespace playtest
