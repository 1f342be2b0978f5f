#pragma once

namespace game {

/// A screen that needs a one-time set-up when the "_init" scene starts, ahead of its own `Awake`.
class IPreseter {
public:
    virtual ~IPreseter() = default;
    virtual void CustomAwake() = 0;
};

}  // namespace game
