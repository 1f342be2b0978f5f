#pragma once

#include "engine/core/service.h"

namespace platform {
class SocialSink;
}

namespace game {

/// Starts the social network's kit, and tells it each time the player comes back to the game.
class FacebookSDKService : public engine::Service {
public:
    explicit FacebookSDKService(platform::SocialSink& sink);

private:
    void LogicInitFB();

    platform::SocialSink& _sink;
};

}  // namespace game
