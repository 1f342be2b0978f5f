#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/service.h"

namespace game {

class PlayerClassService;
class PlayerDataStorageService;

/// Names the game version in which the talent trees last changed too much to keep.
class TalentResetConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    std::string versionFromReset;
};

/// Refunds, once, the talents and class of a hero who chose them under an older version, and tells the player.
class TalentResetService : public engine::Service {
public:
    TalentResetService(PlayerDataStorageService& storage, const TalentResetConfig& config, PlayerClassService& classes);

    void ResetTalents();

private:
    void HandleSceneLoaded();

    PlayerDataStorageService& _playerDataStorageService;
    const TalentResetConfig& _talentResetConfig;
    PlayerClassService& _playerClassService;
};

}  // namespace game
