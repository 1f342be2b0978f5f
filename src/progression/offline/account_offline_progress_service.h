#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class PlayerDataStorageService;

/// Keeps the account's production queues and bonfire running while the game is closed.
class AccountOfflineProgressService : public engine::Service, public engine::Published<AccountOfflineProgressService> {
public:
    explicit AccountOfflineProgressService(PlayerDataStorageService& storage) : _storage(storage) {}

    /// Replays the time since the last stamp. The save service calls it at the end of a load.
    void Gain();

    void Tick() override;

private:
    PlayerDataStorageService& _storage;
    float _timer = 0;
};

}  // namespace game
