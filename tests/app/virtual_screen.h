#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "support/process.h"

namespace game {

/// An X server of its own, with the mouse and the eyes of someone who sits in front of it. Points are pixels from the
/// top left.
class VirtualScreen {
public:
    static constexpr int Width = 1280, Height = 720;

    explicit VirtualScreen(int width = Width, int height = Height);
    ~VirtualScreen();

    /// "DISPLAY=:N", for a program's environment.
    const std::string& Setting() const { return _setting; }

    void Click(int x, int y) const;
    /// What the screen shows, as 0xRRGGBB.
    engine::Bitmap Picture() const;
    /// These act on the game's window, as a window manager would.
    void Resize(int width, int height) const;
    void Close() const;

    /// The first window whose title holds the text, once there is one.
    std::optional<unsigned long> FindWindow(const std::string& title) const;
    /// Where a window lies on the screen, frame excluded.
    engine::Rect PlaceOf(unsigned long window) const;
    /// Asks that window to close, as a window manager would.
    void Close(unsigned long window) const;

private:
    struct Connection;

    void Xdotool(std::vector<std::string> words) const;
    unsigned long GameWindow() const;

    int _width, _height;
    support::Process _server;
    std::string _setting;
    std::unique_ptr<Connection> _connection;
};

}  // namespace game
