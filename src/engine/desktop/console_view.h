#pragma once

#include <string>

namespace engine {

class Canvas;
struct InputEvent;

/// The developer console's face in the window. The backquote key opens and closes it, in debug runs only.
class ConsoleView {
public:
    /// Answers whether the event was meant for the console.
    bool Take(const InputEvent& event);
    void Draw(Canvas& canvas) const;

private:
    bool _open = false;
    std::string _line;
};

}  // namespace engine
