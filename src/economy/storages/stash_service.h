#pragma once

#include "economy/storages/base_storage_service.h"
#include "engine/core/published.h"

namespace game {

/// The storage that all heroes of the account share.
class StashService : public BaseStorageService, public engine::Published<StashService> {
public:
    explicit StashService(PlayerDataStorageService& storage);

    int& BoughtSlots() const override;

private:
    Stacks& CashItems() const override;
    IItemGrid* Controller() const override;
};

}  // namespace game
