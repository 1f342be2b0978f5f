#pragma once

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/runtime.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game's resizable window, and the loop that plays a runtime in it. The mouse is the finger.
class Window : public Desktop {
public:
    /// Throws, with one line for the player, when there is no display.
    Window(const std::string& title, Vec2 size, bool hidden = false);
    Window(const Window&) = delete;
    ~Window() override;

    Vec2 Size() const;
    /// Plays until the runtime has quit, which closing the window, SIGINT and SIGTERM all ask it to.
    /// Minimised, it stops drawing and plays on.
    void Run(Runtime& runtime);

    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
    std::string Clipboard() override;
    void KeepScreenAwake(bool awake) override;

    /// Which canvas draws the frames: "Drawing on the processor", or "Drawing through the renderer NAME".
    const std::string& Drawing() const { return _drawing; }

private:
    /// Draws through a renderer, if one can draw as the processor does.
    void UseRenderer();
    /// Places the window again, once, when the desktop tells of the frame it put around it.
    void FitFrame();
    void Handle(const SDL_Event& event, Runtime& runtime);
    /// When the pointer's event happened by the display server's stamp, in seconds of SDL's clock, if it gave one.
    std::optional<double> ServerTime(const SDL_Event& event);
    void Present(Runtime& runtime);
    bool IsVisible() const;

    SDL_Window* _window = nullptr;
    /// Null when drawing on the processor.
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Canvas> _acceleratedCanvas;
    std::string _drawing = "Drawing on the processor";
    bool _showingFailed = false;
    Vec2 _askedSize;
    std::chrono::steady_clock::time_point _fitFrameUntil;
    /// The display server's own stamp for the pointer's event that SDL delivers next, in its seconds.
    std::optional<double> _serverTime;
    /// SDL's clock less the display server's, as the most promptly read event showed it.
    double _serverClockOffset = std::numeric_limits<double>::infinity();
};

}  // namespace engine
