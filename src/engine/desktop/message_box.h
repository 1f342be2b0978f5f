#pragma once

#include <string>

namespace engine {

/// Shows a problem in a window of its own and waits until the player closes it, for a program that has no window of
/// its own yet or no longer. False when there is no display to show it on.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
