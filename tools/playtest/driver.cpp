/*
 * Runs the game inside the calling process and plays it by queued input. Time advances through
 * Step and SlowFrame, which play frames and then let FailOnException turn logged exceptions and
 * bad saves into a Failure; the waiting methods are loops around Step. Methods that take a name
 * find a point on the screen through Locate or IsShown's kind of lookup, and hand it to the input
 * methods. Launch and Quit create and destroy the App, while the options, with data folder, clock
 * and seed, carry over to the next launch.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <filesystem>

#include "app/app.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_document.h"
#include "foundation/save/data_file_handler_service.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/positioner_service.h"
#include "playtest/sight.h"

namespace playtest {

using enum engine::InputEvent::Kind;

namespace {

// Scenes whose names start with an underscore do not count as play. The name is tested first, so
// the positioner is not asked before a scene is there.
bool IsPlayable() {
    const std::string& scene = engine::World::SceneName();
    return !scene.empty() && !scene.starts_with('_') && !game::PositionerService::Instance->IsChanging();
}

// Looking has a side effect: elements are scrolled into view on the way. Of several with the name,
// the first that can be tapped wins.
std::optional<engine::Vec2> ElementTapPoint(const std::string& name) {
    for (engine::ui::Element* element : engine::ui::FindAllShown(name)) {
        engine::ui::ScrollIntoView(*element);
        if (const auto point = engine::ui::TapPoint(*element)) return point;
    }
    return std::nullopt;
}

}  // namespace

// Ownership is settled before a temporary path is filled in, while an empty folder still tells
// that the caller gave none. It reads _options, not the moved-from parameter, which works because
// _options is declared first.
Driver::Driver(Options options) : _options(std::move(options)), _ownsDataFolder(_options.dataFolder.empty()) {
    if (_ownsDataFolder)
        _options.dataFolder = std::filesystem::temp_directory_path() / ("hearthward-" + engine::SecureRandomHex(12));
    if (_options.contentFolder.empty()) _options.contentFolder = engine::BesidePrograms("content");
    Launch();
}

Driver::~Driver() {
    // The game ends before its folder is removed. The error code keeps remove_all from throwing
    // out of the destructor for a file it cannot delete, and a folder that the caller named is
    // left alone.
    _app.reset();
    _readBack.reset();
    std::error_code ignored;
    if (_ownsDataFolder) std::filesystem::remove_all(_options.dataFolder, ignored);
}

void Driver::Launch() {
    // Counted before the App is made, so that an exception logged during the launch fails the
    // first frame.
    _exceptionsSeen = engine::Log::ExceptionCount();
    _app = std::make_unique<game::App>(game::AppOptions{.runtime = {.contentFolder = _options.contentFolder,
                                                                    .dataFolder = _options.dataFolder,
                                                                    .seed = _options.seed,
                                                                    .simulatedStart = _options.now,
                                                                    .screenSize = _options.screenSize,
                                                                    .debug = true},
                                                        .serverUrl = _options.serverUrl,
                                                        .syncTime = false,
                                                        .beforeInstall = _options.beforeInstall});
    _readBack = std::make_unique<engine::Object>();
    if (auto* storage = game::PlayerDataStorageService::Instance)
        storage->SaveWritten.Subscribe(_readBack.get(), [this] { ReadBack(); });
}

void Driver::ReadBack() {
    // Keeps the first failure until it has been thrown. This runs inside the game's own save
    // event, so the failure is noted here and FailOnException throws it after the frame.
    if (!_readBackFailure.empty()) return;
    std::vector<std::string> mended;
    try {
        game::DataFileHandlerService(_options.dataFolder).Load("data.sav", &mended);
    } catch (const std::exception& error) {
        _readBackFailure = fmt::format("The next start would refuse the save that the game wrote: {}", error.what());
        return;
    }
    if (mended.empty()) return;
    _readBackFailure = "The next start would have to mend the save that the game wrote:";
    for (const std::string& line : mended) _readBackFailure += "\n" + line;
}

void Driver::Start(SaveChoice choice) {
    bool asked = false;
    for (int second = 0; !IsPlayable(); ++second) {
        // A round plays five frames, and two more if it taps, so 240 rounds last between 40 and 56
        // game seconds.
        if (second == 240) throw Failure("The game did not start:\n" + Dump());
        if (IsShown("local-load")) {
            if (choice == SaveChoice::Unasked)
                throw Failure("The game asked which save to load, which the test did not expect:\n" + Dump());
            asked = true;
            if (const auto point = ElementTapPoint(choice == SaveChoice::Cloud ? "cloud-load" : "local-load"))
                TapAt(*point);
        } else {
            // One tap a round, on the first of the two that can be tapped; the next round looks
            // afresh at what the tap brought up.
            for (const char* button : {"new-game-button", "tap-awaiter"}) {
                if (const auto point = ElementTapPoint(button)) {
                    TapAt(*point);
                    break;
                }
            }
        }
        Step(5);
    }
    // LocalIfAsked passes either way, and Unasked has already failed in the loop if the question
    // came.
    if (!asked && (choice == SaveChoice::Local || choice == SaveChoice::Cloud))
        throw Failure("The game did not ask which save to load, which the test expected");
    WaitUntilPlayable();
}

void Driver::WaitUntilPlayable() {
    Until("the scene to be ready", IsPlayable);
    // The screen is still clearing, and the scene's objects have not had their first frames.
    Wait(0.6f);
}

// Does nothing when the game has already quit, so Relaunch may follow a Quit.
void Driver::Quit() {
    if (!_app) return;
    _app->GetRuntime().RequestQuit();
    // While the game cannot save, it asks first; the player who asked to quit quits all the same.
    static constexpr char Unsaved[] = "UnsavedQuit/Button";
    Until("the game to quit", [this] { return _app->GetRuntime().HasQuit() || IsShown(Unsaved); });
    if (!_app->GetRuntime().HasQuit()) Tap(Unsaved);
    Until("the game to quit", [this] { return _app->GetRuntime().HasQuit(); });
    // Read while the game still exists, since the next launch starts from this time.
    _options.now = engine::Clock::UtcNow();
    _app.reset();
    _readBack.reset();
    // Catches what was logged, or saved badly, while the game shut down.
    FailOnException();
}

void Driver::Relaunch(engine::TimeSpan away) {
    Quit();
    // Quit has just set the time, so the absence is added to the moment of quitting: a quit at
    // 12:10 and eight hours away give a start at 20:10. The new seed keeps the next run from
    // repeating the same random numbers.
    _options.now = _options.now + away;
    ++_options.seed;
    Launch();
}

void Driver::Pause() {
    _app->GetRuntime().SetPaused(true);
    // A frame is played in either state, so that the game runs once paused and once resumed. The
    // game must be running.
    Step();
    _app->GetRuntime().SetPaused(false);
    Step();
}

void Driver::Step(int frames) {
    if (!_app) throw Failure("The game has quit");
    for (int i = 0; i < frames; ++i) {
        _app->GetRuntime().Step(FrameSeconds);
        // Checked after each frame, so that the failure comes from the frame that caused it and
        // the rest are not played.
        FailOnException();
    }
}

void Driver::SlowFrame(float seconds) {
    if (!_app) throw Failure("The game has quit");
    _app->GetRuntime().Step(seconds);
    FailOnException();
}

void Driver::FailOnException() {
    // Thrown even when exceptions are tolerated. Clearing it lets a test catch the failure and
    // play on, and lets ReadBack note another.
    if (!_readBackFailure.empty()) throw Failure(std::exchange(_readBackFailure, ""));
    // The exchange stores the new count and compares the old one: with 2 seen and 3 logged, this
    // call throws and the next compares 3 with 3. It stands before the test of tolerateExceptions,
    // so tolerated exceptions are counted as seen and do not fail a later frame once the flag is
    // off.
    if (std::exchange(_exceptionsSeen, engine::Log::ExceptionCount()) != engine::Log::ExceptionCount() &&
        !tolerateExceptions) {
        throw Failure("The game logged an exception");
    }
}

void Driver::Wait(float seconds) {
    // Rounded to whole frames: 0.6 seconds are 18 frames, and 0.01 seconds are none.
    Step(engine::RoundToInt(seconds / FrameSeconds));
}

void Driver::Until(const std::string& what, const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first frame and again after the last. At 120 seconds that
    // is up to 3600 frames and 3601 tests.
    for (int frames = engine::RoundToInt(maxSeconds / FrameSeconds); !condition(); Step()) {
        if (frames-- == 0) throw Failure(fmt::format("Waited {} s in vain for {}", maxSeconds, what));
    }
}

void Driver::UntilScene(const std::string& scene) {
    Until("the scene " + scene, [&] { return engine::World::SceneName() == scene; });
    // IsPlayable is false in a scene with a leading underscore, so waiting for it there would run
    // out of time.
    if (!scene.starts_with('_')) WaitUntilPlayable();
}

void Driver::UntilShown(const std::string& name) {
    Until(name + " to show", [&] { return IsShown(name); });
}

void Driver::UntilText(const std::string& name, const std::string& text) {
    // Part of the text is enough. An element that is not shown reads as empty, so the wait also
    // covers its appearance.
    Until(fmt::format("{} to read \"{}\"", name, text), [&] { return TextOf(name).find(text) != std::string::npos; });
}

// Elements of the interface go before scene objects of the same name. The message tells a name
// that is shown but cannot be tapped from one that is not there.
engine::Vec2 Driver::Locate(const std::string& name) {
    if (const auto point = ElementTapPoint(name)) return *point;
    for (const engine::GameObject* object : ObjectsNamed(name)) {
        if (const auto point = TapPoint(*object)) return *point;
    }
    throw Failure(name + (IsShown(name) ? " is covered or off the screen" : " is not shown"));
}

void Driver::Tap(const std::string& name) {
    TapAt(Locate(name));
}

void Driver::Tap(engine::GameObject& object) {
    const auto point = TapPoint(object);
    if (!point) throw Failure(object.Name() + " is covered or off the screen");
    TapAt(*point);
}

void Driver::Reach(const std::string& name) {
    const std::vector<engine::GameObject*> objects = ObjectsNamed(name);
    if (objects.empty()) throw Failure("There is no " + name + " in the scene");
    // An object already in sight saves the walk; otherwise the first of that name is walked to,
    // even if another is nearer.
    const auto inSight =
        std::ranges::find_if(objects, [](const engine::GameObject* object) { return TapPoint(*object).has_value(); });
    Reach(inSight == objects.end() ? *objects.front() : **inSight);
}

void Driver::Reach(engine::GameObject& object) {
    // The object may be destroyed on the way, so the handle is tested before use and the name is
    // copied for the message.
    const engine::Handle<engine::GameObject> goal = &object;
    const std::string name = object.Name();
    for (int tries = 0; tries < 120 && goal; ++tries) {
        if (const auto point = TapPoint(*goal)) return TapAt(*point);
        const auto ground = GroundTowards(goal->Position());
        if (!ground) break;
        TapAt(*ground);
        // Walks on for up to 45 frames before choosing new ground, but stops as soon as the goal
        // can be tapped. With the tap's two frames, 120 tries come to at most 5640 frames, or 188
        // game seconds.
        for (int frame = 0; frame < 45 && goal && !TapPoint(*goal); ++frame) Step();
    }
    throw Failure("Cannot get " + name + " into sight");
}

void Driver::TapAt(engine::Vec2 point) {
    // In one frame, so that whatever moves is still under the finger.
    engine::Input::Instance->Queue({.kind = PointerDown, .position = point});
    engine::Input::Instance->Queue({.kind = PointerUp, .position = point});
    Step(2);
}

void Driver::Click(const std::string& name) {
    ClickAt(Locate(name));
}

void Driver::ClickAt(engine::Vec2 point) {
    // About a tenth of a second, as a finger rests on glass.
    constexpr int HeldFrames = 3;
    engine::Input::Instance->Queue({.kind = PointerDown, .position = point});
    Step(HeldFrames);
    engine::Input::Instance->Queue({.kind = PointerUp, .position = point});
    Step(2);
}

void Driver::Drag(const std::string& from, const std::string& to) {
    const engine::Vec2 start = Locate(from);
    DragBetween(start, Locate(to));
}

void Driver::DragBetween(engine::Vec2 from, engine::Vec2 to) {
    constexpr int Moves = 10;
    engine::Input::Instance->Queue({.kind = PointerDown, .position = from});
    Step();
    for (int move = 1; move <= Moves; ++move) {
        // Moves in ten equal parts, one a frame: from x 100 to 200 the pointer passes 110, 120 and
        // so on, and ends exactly on the target. The cast keeps the division from being one of
        // integers, which would give 0 until the last move.
        engine::Input::Instance->Queue(
            {.kind = PointerMove, .position = engine::Lerp(from, to, static_cast<float>(move) / Moves)});
        Step();
    }
    Step();
    engine::Input::Instance->Queue({.kind = PointerUp, .position = to});
    Step(2);
}

void Driver::Type(const std::string& text) {
    engine::Input::Instance->Queue({.kind = Text, .text = text});
    Step();
}

void Driver::Console(const std::string& line) {
    if (!engine::Console::Instance->Execute(line)) throw Failure("The console refused: " + line);
    Step();
}

void Driver::GoTo(const std::string& scene) {
    // A misspelt name fails here at once, not after the long wait for a scene that cannot come.
    if (!engine::World::HasScene(scene)) throw Failure("There is no scene " + scene);
    game::PositionerService::Instance->TryChangeScene(scene, true);
    Step();
    UntilScene(scene);
}

bool Driver::IsShown(const std::string& name) const {
    // The object that carries a closed window often has that window's name, and is not to be seen.
    const auto isInTheWorld = [](const auto* object) {
        // The word template is needed because the parameter's type is deduced, so the compiler
        // cannot know GetComponent as a template.
        return !object->template GetComponent<engine::ui::UIDocument>();
    };
    return engine::ui::FindShown(name) || std::ranges::any_of(ObjectsNamed(name), isInTheWorld);
}

std::string Driver::TextOf(const std::string& name) const {
    engine::ui::Element* element = engine::ui::FindShown(name);
    return element ? engine::ui::TextWithin(*element) : "";
}

void Driver::Shot(const std::string& pngFile) {
    engine::Canvas canvas(engine::ToInt(_options.screenSize.x), engine::ToInt(_options.screenSize.y));
    _app->GetRuntime().Draw(canvas);
    canvas.ReadPixels().SavePng(pngFile);
    // Drawing plays no frame, so Step's check would not see an exception logged here until later.
    FailOnException();
}

std::string Driver::Dump() const {
    return engine::ui::DumpShown() + DumpScene();
}

}  // namespace playtest
