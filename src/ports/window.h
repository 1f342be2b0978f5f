#pragma once

namespace game {

/// A window that a character or a service opens and closes, such as a vendor's shop or the offer of a boss chest.
class IWindow {
public:
    virtual ~IWindow() = default;
    /// Closes every other window first.
    virtual void ShowUiWindow() = 0;
    virtual void HideUiWindow() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace game
