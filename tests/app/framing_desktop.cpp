/*
 * Plays window manager on an X display from a thread of its own. The constructor claims the
 * redirected requests of the root's children and then starts the thread, which answers map and
 * configure requests until the destructor stops it. After the start only that thread uses the
 * connection, until it has been joined.
 */
#include "app/framing_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/select.h>

#include <stdexcept>

namespace game {

struct FramingDesktop::Connection {
    Display* display;
};

FramingDesktop::FramingDesktop(const std::string& display, Frame frame)
    : _frame(frame), _connection(std::make_unique<Connection>(Connection{XOpenDisplay(display.c_str())})) {
    Display* x = _connection->display;
    if (!x) throw std::runtime_error("Cannot reach the display " + display);
    // Only one client may take the requests of the root's children: this is the window manager.
    XSelectInput(x, DefaultRootWindow(x), SubstructureRedirectMask | SubstructureNotifyMask);
    // Waits until the server has handled the selection, so that windows mapped after the
    // constructor returns are already redirected.
    XSync(x, False);
    _thread = std::thread([this] { Run(); });
}

FramingDesktop::~FramingDesktop() {
    _running = false;
    // The thread must have ended before the connection that it reads from is closed.
    _thread.join();
    XCloseDisplay(_connection->display);
}

void FramingDesktop::Run() {
    Display* x = _connection->display;
    const Atom extents = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
    while (_running) {
        // Asked before select, because events that Xlib has already read into its queue no longer
        // make the socket ready.
        if (!XPending(x)) {
            // Wakes for the next request, or soon enough to see that it should end.
            fd_set ready;
            // The select call changes the set, so it is filled anew on each pass.
            FD_ZERO(&ready);
            FD_SET(ConnectionNumber(x), &ready);
            timeval soon{.tv_sec = 0, .tv_usec = 20'000};
            select(ConnectionNumber(x) + 1, &ready, nullptr, nullptr, &soon);
            continue;
        }
        XEvent event{};
        XNextEvent(x, &event);
        if (event.type == MapRequest) {
            // Xlib takes 32-bit property data as an array of long, even where a long has 64 bits.
            // The property is set before the window is mapped, so it is there once the window
            // shows.
            const long frame[] = {_frame.left, _frame.right, _frame.top, _frame.bottom};
            XChangeProperty(x, event.xmaprequest.window, extents, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(frame), 4);
            XMapWindow(x, event.xmaprequest.window);
        } else if (event.type == ConfigureRequest) {
            // With a frame of 4 on the left and 24 on top, a request for (100, 50) puts the window
            // at (104, 74).
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            // The place asked for is the frame's; the window lies inside it.
            XWindowChanges changes{.x = request.x + _frame.left,
                                   .y = request.y + _frame.top,
                                   .width = request.width,
                                   .height = request.height,
                                   .border_width = request.border_width,
                                   .sibling = request.above,
                                   .stack_mode = request.detail};
            // The request's mask goes along unchanged, so fields that the client did not ask for
            // are ignored.
            XConfigureWindow(x, request.window, static_cast<unsigned>(request.value_mask), &changes);
        }
        XFlush(x);
    }
}

}  // namespace game
