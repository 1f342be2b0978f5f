/*
 * Binds the slot handling of BaseStorageService to the account's own save profile instead of the
 * current hero's, so switching heroes leaves the stash as it is.
 */
#include "economy/storages/stash_service.h"

#include "foundation/save/player_data_storage_service.h"
#include "ports/inventory_screen.h"

namespace game {

namespace {
constexpr int StartingSlots = 25, TotalSlots = 125;
static_assert(TotalSlots <= MostSlots, "the save bounds every storage by MostSlots");
}  // namespace

StashService::StashService(PlayerDataStorageService& storage)
    : BaseStorageService(storage, StartingSlots, TotalSlots) {}

// Returned by reference, so a caller that raises the number writes straight into the save model.
int& StashService::BoughtSlots() const {
    return _storage.Model().InventoryProfile.stashSlotsOpened;
}

BaseStorageService::Stacks& StashService::CashItems() const {
    return _storage.Model().InventoryProfile.stash;
}

IItemGrid* StashService::Controller() const {
    return IInventoryScreen::Instance ? IInventoryScreen::Instance->StashGrid() : nullptr;
}

}  // namespace game
