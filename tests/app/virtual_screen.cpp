/*
 * Runs a private Xvfb server and reaches it by two routes: an Xlib connection for pictures, window
 * geometry and messages, and xdotool child processes for the mouse and for finding windows by
 * title. The constructor reads the display's number from the server's output, and both routes
 * depend on it, one as a display name and the other as an environment setting.
 */
#include "app/virtual_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <csignal>

namespace game {

struct VirtualScreen::Connection {
    Display* display;
};

VirtualScreen::VirtualScreen(int width, int height)
    : _width(width),
      _height(height),
      _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", width, height)}) {
    // Warnings may come ahead of the display's number, as they do for a user who is not root.
    std::string line = _server.ReadLine();
    while (line.find_first_not_of("0123456789") != std::string::npos) line = _server.ReadLine();
    // A line of digits alone is the number: "99" gives the name ":99" and the setting
    // "DISPLAY=:99".
    const std::string name = ":" + line;
    _setting = "DISPLAY=" + name;
    _connection = std::make_unique<Connection>(Connection{XOpenDisplay(name.c_str())});
    if (!_connection->display) throw std::runtime_error("Xvfb did not start" + name);
}

VirtualScreen::~VirtualScreen() {
    // The connection closes while the server still runs, since Xlib by default ends the whole
    // process when it finds its server gone.
    XCloseDisplay(_connection->display);
    _server.End(SIGTERM);
}

void VirtualScreen::Click(int x, int y) const {
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

engine::Bitmap VirtualScreen::Picture() const {
    Display* display = _connection->display;
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, _width, _height, AllPlanes, ZPixmap);
    engine::Bitmap picture(_width, _height);
    for (int y = 0; y < _height; ++y) {
        // The mask leaves the top byte zero, so the pixels carry no alpha.
        for (int x = 0; x < _width; ++x) picture.At(x, y) = XGetPixel(image, x, y) & 0xffffff;
    }
    XDestroyImage(image);
    return picture;
}

void VirtualScreen::Resize(int width, int height) const {
    XMoveResizeWindow(_connection->display, GameWindow(), 0, 0, width, height);
    // Xlib queues requests, so this sends them and waits until the server has handled them.
    XSync(_connection->display, False);
}

void VirtualScreen::Close() const {
    Close(GameWindow());
}

void VirtualScreen::Close(unsigned long window) const {
    Display* display = _connection->display;
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window,
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With no event mask the message goes to the client that created the window, and that client
    // decides whether to close.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

std::optional<unsigned long> VirtualScreen::FindWindow(const std::string& title) const {
    support::Process search({"env", _setting, "xdotool", "search", "--name", title});
    const std::string line = search.ReadLine();
    if (search.End() != 0 || line.empty()) return std::nullopt;
    return std::stoul(line);
}

engine::Rect VirtualScreen::PlaceOf(unsigned long window) const {
    Display* display = _connection->display;
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    // A desktop's frame becomes the window's parent, and the attributes count x and y from the
    // parent, so the window's own corner is translated to the root instead.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(attributes.width),
            static_cast<float>(attributes.height)};
}

void VirtualScreen::Xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), {"env", _setting, "xdotool"});
    if (support::Process(words).End() != 0) throw std::runtime_error("xdotool failed");
}

unsigned long VirtualScreen::GameWindow() const {
    // An empty line makes std::stoul throw, so a missing window ends the call with an exception.
    return std::stoul(support::Process({"env", _setting, "xdotool", "search", "--name", "Hearthward"}).ReadLine());
}

}  // namespace game
