#pragma once

#include "engine/core/service.h"

namespace game {

/// Turns the runtime's scene loads, pauses and exit into signals.
class AppSignalEmitterService : public engine::Service {
public:
    AppSignalEmitterService();
};

}  // namespace game
