#include "app/virtual_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <csignal>

namespace game {

struct VirtualScreen::Connection {
    Display* display;
};

VirtualScreen::VirtualScreen()
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", Width, Height)}) {
    // Warnings may come ahead of the display's number, as they do for a user who is not root.
    std::string line = _server.ReadLine();
    while (line.find_first_not_of("0123456789") != std::string::npos) line = _server.ReadLine();
    const std::string name = ":" + line;
    _setting = "DISPLAY=" + name;
    _connection = std::make_unique<Connection>(Connection{XOpenDisplay(name.c_str())});
    if (!_connection->display) throw std::runtime_error("Xvfb did not start" + name);
}

VirtualScreen::~VirtualScreen() {
    XCloseDisplay(_connection->display);
    _server.End(SIGTERM);
}

void VirtualScreen::Click(int x, int y) const {
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

engine::Bitmap VirtualScreen::Picture() const {
    Display* display = _connection->display;
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, Width, Height, AllPlanes, ZPixmap);
    engine::Bitmap picture(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) picture.At(x, y) = XGetPixel(image, x, y) & 0xffffff;
    }
    XDestroyImage(image);
    return picture;
}

void VirtualScreen::Resize(int width, int height) const {
    XMoveResizeWindow(_connection->display, GameWindow(), 0, 0, width, height);
    XSync(_connection->display, False);
}

void VirtualScreen::Close() const {
    Display* display = _connection->display;
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = GameWindow(),
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

void VirtualScreen::Xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), {"env", _setting, "xdotool"});
    if (support::Process(words).End() != 0) throw std::runtime_error("xdotool failed");
}

unsigned long VirtualScreen::GameWindow() const {
    return std::stoul(support::Process({"env", _setting, "xdotool", "search", "--name", "Hearthward"}).ReadLine());
}

}  // namespace game
