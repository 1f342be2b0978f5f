#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace game {

/// What a desktop adds around each window, in pixels.
struct Frame {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// The part of a window manager that frames windows, on a display of its own: it tells each window its frame before
/// showing it, and places a window that asks to be put somewhere with its frame there, the window inside.
class FramingDesktop {
public:
    FramingDesktop(const std::string& display, Frame frame);
    FramingDesktop(const FramingDesktop&) = delete;
    ~FramingDesktop();

private:
    struct Connection;

    void Run();

    Frame _frame;
    std::unique_ptr<Connection> _connection;
    std::atomic<bool> _running = true;
    std::thread _thread;
};

}  // namespace game
