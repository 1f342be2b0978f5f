#pragma once

namespace game {

/// A screen that the scene installer sets up once, before any component of the scene awakes.
class IPreseter {
public:
    virtual ~IPreseter() = default;
    virtual void CustomAwake() = 0;
};

}  // namespace game
