#pragma once

#include <memory>

#include "engine/core/published.h"

namespace game {

struct PlayerDataModel;

/// Lets the player choose which copy of the save goes to `PlayerDataStorageService::ApplyPlayerDataAndLoad`.
class IChooseSavePopup : public engine::Published<IChooseSavePopup> {
public:
    virtual ~IChooseSavePopup() = default;

    virtual void Show(std::shared_ptr<PlayerDataModel> cloud, std::shared_ptr<PlayerDataModel> local) = 0;
};

}  // namespace game
