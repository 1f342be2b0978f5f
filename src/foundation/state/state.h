#pragma once

namespace game {

class ITutorialStrategy;

/// What the player is looking at: no window, a window of some kind, a pop-up, a change of scene.
class IState {
public:
    virtual ~IState() = default;
    virtual void Handle(ITutorialStrategy& strategy) = 0;
};

/// A step of guidance whose effect depends on the state on top.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(IState& state) = 0;
};

}  // namespace game
