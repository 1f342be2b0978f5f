#pragma once

#include "engine/core/published.h"

namespace game {

/// The room in which the players of a scene meet.
class IRoomService : public engine::Published<IRoomService> {
public:
    virtual ~IRoomService() = default;

    /// When in a room: gets ready to enter the next one, marks the hero as not placed, and leaves.
    virtual void LeaveRoomForSceneChange() = 0;
};

}  // namespace game
