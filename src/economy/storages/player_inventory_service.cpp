#include "economy/storages/player_inventory_service.h"

#include <algorithm>

#include "economy/items/equippable_item.h"
#include "economy/storages/player_equipment_service.h"
#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "ports/hud.h"
#include "ports/inventory_screen.h"

namespace game {

namespace {
constexpr int StartingSlots = 25, TotalSlots = 100;
static_assert(TotalSlots <= MostSlots, "the save bounds every storage by MostSlots");
}  // namespace

PlayerInventoryService::OverflowHold::OverflowHold(PlayerInventoryService& inventory) : _inventory(inventory) {
    ++_inventory._overflowHolds;
}

PlayerInventoryService::OverflowHold::~OverflowHold() {
    --_inventory._overflowHolds;
    engine::Guarded([this] { _inventory.ReturnOverflow(); });
}

PlayerInventoryService::PlayerInventoryService(PlayerDataStorageService& storage)
    : BaseStorageService(storage, StartingSlots, TotalSlots) {
    Changed.Subscribe(this, &PlayerInventoryService::HandleChanged);
}

int& PlayerInventoryService::BoughtSlots() const {
    return _storage.CurrentHero().inventorySlotsOpened;
}

bool PlayerInventoryService::Add(Stack stack) {
    const bool added = BaseStorageService::Add(std::move(stack));
    if (IHud::Instance && FreeSlots() == 0) IHud::Instance->ShowInventoryFull(true);
    return added;
}

void PlayerInventoryService::ForceAdd(Stack stack) {
    if (stack->Amount <= 0) return;
    if (CanHold({stack})) {
        Add(std::move(stack));
    } else {
        TempStorageItems().push_back(std::move(stack));
        ShowUnclaimedCount();
    }
}

BaseStorageService::Stacks& PlayerInventoryService::TempStorageItems() const {
    return _storage.CurrentHero().tempStorage;
}

void PlayerInventoryService::CheckEquipmentNotification() const {
    if (!IHud::Instance) return;
    const auto fillsEmptySlot = [](const Stack& stack) {
        const auto* item = stack ? dynamic_cast<const EquippableItem*>(stack->Item) : nullptr;
        return item && !PlayerEquipmentService::Instance->Get(item->equipmentType);
    };
    IHud::Instance->ShowNotification(BarButton::Inventory, std::ranges::any_of(Items(), fillsEmptySlot));
}

BaseStorageService::Stacks& PlayerInventoryService::CashItems() const {
    return _storage.CurrentHero().inventory;
}

IItemGrid* PlayerInventoryService::Controller() const {
    return IInventoryScreen::Instance ? IInventoryScreen::Instance->InventoryGrid() : nullptr;
}

void PlayerInventoryService::LoadDetails() {
    Stacks& items = Items();
    std::erase_if(TempStorageItems(), [](const Stack& stack) { return !stack || !stack->Item; });
    for (auto slot = items.begin() + OpenSlots(); slot != items.end(); ++slot) {
        if (Stack stack = std::exchange(*slot, nullptr); stack && stack->Item) TempStorageItems().push_back(stack);
    }
    ShowUnclaimedCount();
}

void PlayerInventoryService::HandleChanged(TradableBase* item, bool added) {
    ReturnOverflow();
    // The marker would otherwise go on saying the bag is full until the next scene, after the player made room.
    if (!added && IHud::Instance && FreeSlots() > 0) IHud::Instance->ShowInventoryFull(false);
    if (added && dynamic_cast<EquippableItem*>(item)) CheckEquipmentNotification();
}

void PlayerInventoryService::ReturnOverflow() {
    Stacks& waiting = TempStorageItems();
    if (_overflowHolds > 0 || waiting.empty()) return;
    // Each waiting stack comes back into a slot of its own, so all of them return once that many are free. More
    // stacks than the hero has open slots could never return whole: they come back as far as they fit instead.
    const auto count = std::ssize(waiting);
    if (FreeSlots() < count && (count <= OpenSlots() || FreeSlots() == 0)) return;
    engine::Log::Info("Adding");
    {
        // What does not fit waits again, and the additions must not start this step once more meanwhile.
        const OverflowHold hold(*this);
        for (Stack& stack : std::exchange(waiting, {})) ForceAdd(std::move(stack));
    }
    ShowUnclaimedCount();
}

void PlayerInventoryService::ShowUnclaimedCount() const {
    if (!IInventoryScreen::Instance) return;
    IInventoryScreen::Instance->HaveUnclaimedItems(static_cast<int>(TempStorageItems().size()));
}

}  // namespace game
