#pragma once

namespace game {

/// A pop-up that a service opens to tell the player of something it did, such as resetting the talents.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void Show() = 0;
};

}  // namespace game
