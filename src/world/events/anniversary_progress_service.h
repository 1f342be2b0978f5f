#pragma once

#include "engine/core/service.h"

namespace game {

class PlayerDataStorageService;

/// Keeps how far the player has come with the anniversary in the save. Without it a restart would take back a version
/// that was paid for, the bonuses of the phases reached, and would hand out each phase's rewards again.
class AnniversaryProgressService : public engine::Service {
public:
    explicit AnniversaryProgressService(PlayerDataStorageService& storage);

private:
    void Restore();
    void Store();

    PlayerDataStorageService& _storage;
};

}  // namespace game
