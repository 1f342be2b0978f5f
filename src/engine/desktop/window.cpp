#include "engine/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"

// Last: it brings the display server's macros.
#include <SDL_syswm.h>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Minimised, the game wakes this seldom and catches up in frames of the usual length.
constexpr std::chrono::milliseconds HiddenNap{100};
constexpr float HiddenFrameSeconds = 1.f / 30;

constexpr int MinimumWidth = 640, MinimumHeight = 360;

/// How long after opening the window a frame that the desktop tells of still moves it: a desktop frames a new window at
/// once, and a window that has been up for longer may have been placed by the player.
constexpr std::chrono::seconds FrameWait{2};

/// The size asked for, at the same proportions but no larger than the part of the display that windows may use, in
/// the middle of it. `frame` is what the desktop adds around a window.
SDL_Rect PlaceOnDisplay(Vec2 size, const SDL_Rect& usable, SDL_Rect frame = {}) {
    const float room = std::min(
        {1.f, static_cast<float>(usable.w - frame.w) / size.x, static_cast<float>(usable.h - frame.h) / size.y});
    const int width = std::max(MinimumWidth, FloorToInt(size.x * room));
    const int height = std::max(MinimumHeight, FloorToInt(size.y * room));
    return {usable.x + frame.x + (usable.w - frame.w - width) / 2,
            usable.y + frame.y + (usable.h - frame.h - height) / 2, width, height};
}

/// Without a graphics card OpenGL is emulated, at several times the memory and processor time of our own drawing.
bool HasGraphicsCard() {
    std::error_code none;
    for (const auto& device : std::filesystem::directory_iterator("/dev/dri", none)) {
        if (device.path().filename().native().starts_with("renderD")) return true;
    }
    return false;
}

std::optional<InputEvent> TranslateKind(const SDL_Event& event, float windowHeight) {
    using enum InputEvent::Kind;
    const auto at = [windowHeight](int x, int y) { return Vec2{x + 0.5f, windowHeight - y - 0.5f}; };
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent{.kind = PointerMove, .position = at(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return InputEvent{.kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp,
                              .position = at(event.button.x, event.button.y),
                              .button = event.button.button == SDL_BUTTON_LEFT    ? 0
                                        : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                                  : 2};
        case SDL_MOUSEWHEEL:
            return InputEvent{
                .kind = Wheel, .position = at(event.wheel.mouseX, event.wheel.mouseY), .wheel = event.wheel.preciseY};
        case SDL_KEYDOWN:
            return InputEvent{.kind = KeyDown,
                              .text = SDL_GetKeyName(event.key.keysym.sym),
                              .control = (event.key.keysym.mod & KMOD_CTRL) != 0};
        case SDL_TEXTINPUT: return InputEvent{.kind = Text, .text = event.text.text};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Translate(const SDL_Event& event, float windowHeight) {
    std::optional<InputEvent> translated = TranslateKind(event, windowHeight);
    // Stamped as it happened, so that a slow frame does not stretch the time between a press and its release.
    if (translated) translated->time = event.common.timestamp / 1000.0;
    return translated;
}

}  // namespace

Window::Window(const std::string& title, Vec2 size, bool hidden) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL falls back on a driver that shows nothing; only someone who asks for it wants that.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started || (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER"))) {
        throw std::runtime_error("Cannot open a window: there is no display");
    }
    // A display smaller than the window would cut off its corners, and with them the corner buttons.
    SDL_Rect usable{};
    const bool knowsDisplay = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    const SDL_Rect place = knowsDisplay
                               ? PlaceOnDisplay(size, usable)
                               : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x), ToInt(size.y)};
    _window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                               SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : 0));
    if (!_window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(_window, MinimumWidth, MinimumHeight);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    _askedSize = size;
    if (knowsDisplay) _fitFrameUntil = SteadyClock::now() + FrameWait;
    FitFrame();

    const char* renderer = SDL_getenv("SDL_RENDER_DRIVER");
    if (HasGraphicsCard() || (renderer && *renderer)) UseRenderer();
}

void Window::UseRenderer() {
    SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return Log::Warning(fmt::format("Drawing on the processor, since {}", SDL_GetError()));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string name = info.name ? info.name : "in use";
    // A renderer that cannot draw as the processor does, such as SDL's own software one, leaves the drawing to it.
    if (const std::string shortcoming = Canvas::Shortcoming(renderer); !shortcoming.empty()) {
        Log::Warning(fmt::format("Drawing on the processor, since the renderer {} {}", name, shortcoming));
        return SDL_DestroyRenderer(renderer);
    }
    _renderer = renderer;
    _acceleratedCanvas = std::make_unique<Canvas>(_renderer);
    _drawing = "Drawing through the renderer " + name;
}

Window::~Window() {
    _acceleratedCanvas.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::FitFrame() {
    if (SteadyClock::now() > _fitFrameUntil) return;
    // Where the desktop frames its windows, the frame has to fit as well. It tells of the frame once it has framed the
    // window, which SDL learns among the window's events.
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_Rect usable{};
    if (SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0 ||
        SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return;
    }
    _fitFrameUntil = {};
    const SDL_Rect framed = PlaceOnDisplay(_askedSize, usable, {left, top, left + right, top + bottom});
    SDL_SetWindowSize(_window, framed.w, framed.h);
    SDL_SetWindowPosition(_window, framed.x, framed.y);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::IsVisible() const {
    return !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Run(Runtime& runtime) {
    auto lastFrame = SteadyClock::now(), nextFrame = lastFrame;
    while (!runtime.HasQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, runtime);
        FitFrame();
        runtime.SetScreenSize(Size());

        const auto now = SteadyClock::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
        if (IsVisible()) {
            runtime.Step(seconds);
            Present(runtime);
            // A late frame moves the schedule, so that no burst of frames follows it.
            nextFrame = std::max(
                now, nextFrame + std::chrono::microseconds(1'000'000 / std::max(1, runtime.TargetFrameRate())));
        } else {
            const int frames = Clamp(RoundToInt(seconds / HiddenFrameSeconds), 1, 30);
            for (int i = 0; i < frames; ++i) runtime.Step(seconds / frames);
            nextFrame = now + HiddenNap;
        }
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    if (event.type == SDL_SYSWMEVENT) {
        _serverTime.reset();
#if defined(SDL_VIDEO_DRIVER_X11)
        const SDL_SysWMmsg& message = *event.syswm.msg;
        if (message.subsystem == SDL_SYSWM_X11) {
            // SDL stamps an event only when it reads it, after a slow frame, so that a quick click would seem held for
            // the whole frame. The display server stamps the pointer's events as they happen.
            const XEvent& server = message.msg.x11.event;
            if (server.type == ButtonPress || server.type == ButtonRelease) {
                _serverTime = static_cast<double>(server.xbutton.time) / 1000.0;
            } else if (server.type == MotionNotify) {
                _serverTime = static_cast<double>(server.xmotion.time) / 1000.0;
            }
        }
#endif
        return;
    }
    if (event.type == SDL_QUIT) {
        runtime.RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime.SetPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            runtime.SetPaused(false);
        }
    } else if (auto input = Translate(event, Size().y)) {
        if (const std::optional<double> time = ServerTime(event)) input->time = *time;
        Input::Instance->Queue(*input);
    }
    _serverTime.reset();
}

std::optional<double> Window::ServerTime(const SDL_Event& event) {
    const bool isPointer =
        event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    const std::optional<double> server = _serverTime;
    if (!server || !isPointer) return std::nullopt;
    // An event read at once shows the two clocks' difference; one read after a slow frame only adds to it.
    _serverClockOffset = std::min(_serverClockOffset, event.common.timestamp / 1000.0 - *server);
    return *server + _serverClockOffset;
}

void Window::Present(Runtime& runtime) {
    if (_renderer) {
        runtime.Draw(*_acceleratedCanvas);
        return SDL_RenderPresent(_renderer);
    }
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    if (surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        Canvas canvas(surface);
        runtime.Draw(canvas);
    } else {
        Canvas canvas(surface->w, surface->h);
        runtime.Draw(canvas);
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, canvas.ReadPixels().pixels.data(),
                          surface->w * 4, surface->format->format, surface->pixels, surface->pitch);
    }
    // Said once: a window that cannot show a frame will hardly show the next.
    if (SDL_UpdateWindowSurface(_window) != 0 && !std::exchange(_showingFailed, true)) {
        Log::Warning(fmt::format("Cannot show the picture in the window: {}", SDL_GetError()));
    }
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string Window::Clipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace engine
