/*
 * Keeps a row of item stacks that lives in the save, and mirrors it to a grid when there is one.
 * All access goes through Items, which pads the row to its full length, and single slots are
 * written through SetSlot, which updates row and grid together. Adding and removing check their
 * conditions first, so a refused call changes nothing, and they raise Changed for listeners. Load
 * cleans up what the save delivered before the grid is rebuilt from it.
 */
#include "economy/storages/base_storage_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "economy/items/item.h"
#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "ports/item_grid.h"

namespace game {

namespace {

template <class Matches>
int Total(const ItemSlots& slots, Matches matches) {
    // The sum is kept in double because several large stacks together may exceed the range of int.
    double total = 0;
    for (const auto& stack : slots) {
        if (stack && stack->Item && matches(*stack->Item)) total += stack->Amount;
    }
    return engine::ToInt(total);
}

}  // namespace

BaseStorageService::BaseStorageService(PlayerDataStorageService& storage, int slots, int maxSlots)
    : _storage(storage), _slots(slots), _maxSlots(maxSlots) {
    storage.Loaded.Subscribe(this, &BaseStorageService::Load);
}

int BaseStorageService::OpenSlots() const {
    // Adding in double keeps a huge bought count from overflowing before the clamp. With 20 slots,
    // 15 bought and a maximum of 30, the result is 30.
    return engine::Clamp(engine::ToInt(static_cast<double>(_slots) + BoughtSlots()), 0, _maxSlots);
}

int BaseStorageService::FreeSlots() const {
    const Stacks& items = Items();
    // Closed slots do not count. The range is valid because Items holds at least `_maxSlots`
    // entries and OpenSlots never exceeds that.
    return static_cast<int>(std::count(items.begin(), items.begin() + OpenSlots(), nullptr));
}

void BaseStorageService::AddSlots(int count) {
    BoughtSlots() = engine::ToInt(static_cast<double>(BoughtSlots()) + count);
    if (IItemGrid* grid = Controller()) grid->EnableSlots(OpenSlots());
}

BaseStorageService::Stacks& BaseStorageService::Items() const {
    // Old saves have fewer slots. One with more keeps them, so that no stack is cut off.
    Stacks& items = CashItems();
    if (std::ssize(items) < _maxSlots) items.resize(_maxSlots);
    return items;
}

int BaseStorageService::IndexOf(const ItemDetail* stack) const {
    const Stacks& items = Items();
    const auto found = std::ranges::find(items, stack, &Stack::get);
    // The null check matters, since searching for null would otherwise find the first empty slot.
    return stack && found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

int BaseStorageService::Count(const Item* item) const {
    return Total(Items(), [item](const Item& held) { return &held == item; });
}

int BaseStorageService::Count(const std::string& guid) const {
    return Total(Items(), [&guid](const Item& held) { return held.guid == guid; });
}

bool BaseStorageService::CanHold(const Stacks& stacks) const {
    return FreeSlots() >= SlotsNeeded(stacks);
}

int BaseStorageService::SlotsNeeded(const Stacks& stacks) const {
    // Each stack is compared with what is held now, so two stacks of the same stackable item that
    // is not held yet count as two slots. None of the stacks may be null.
    const auto needsSlot = [this](const Stack& stack) { return !stack->Item->stackable || Count(stack->Item) <= 0; };
    return static_cast<int>(std::ranges::count_if(stacks, needsSlot));
}

bool BaseStorageService::Add(Stack stack) {
    if (stack->Amount <= 0 || !CanHold({stack})) return false;
    // Remembered here because `stack` is moved away before Changed is raised.
    Item* item = stack->Item;
    Stacks& items = Items();
    auto slot = std::ranges::find_if(items, [item](const Stack& held) { return held && held->Item == item; });
    if (item->stackable && slot != items.end()) {
        (*slot)->AddCount(stack->Amount);
        // From here on the held stack stands in for the one passed in, so SetSlot stores the same
        // object again and the grid shows the new amount.
        stack = *slot;
    } else {
        // CanHold has found a free open slot, and the open ones come first in the row, so the
        // first empty slot is always an open one.
        slot = std::find(items.begin(), items.end(), nullptr);
    }
    SetSlot(static_cast<int>(slot - items.begin()), std::move(stack));
    Changed.Raise(item, true);
    return true;
}

bool BaseStorageService::Remove(Item* item, int count) {
    if (count <= 0 || Count(item) < count) return false;
    // Takes from the lowest slots first. Removing 7 from stacks of 5 and 4 empties the first slot
    // and leaves 2 in the second.
    for (int index = 0; count > 0 && IsSlot(index); ++index) {
        const Stack stack = Items()[index];
        if (!stack || stack->Item != item) continue;
        const int taken = std::min(count, stack->Amount);
        count -= taken;
        stack->AddCount(-taken);
        SetSlot(index, stack->Amount > 0 ? stack : nullptr);
    }
    Changed.Raise(item, false);
    return true;
}

bool BaseStorageService::TryRemoveMany(const Stacks& stacks) {
    if (std::ranges::any_of(stacks, [this](const Stack& stack) { return Count(stack->Item) < stack->Amount; })) {
        return false;
    }
    for (const Stack& stack : stacks) Remove(stack->Item, stack->Amount);
    return true;
}

bool BaseStorageService::RemoveAtPosition(int index) {
    if (!IsSlot(index)) return false;
    // The copy keeps the stack alive after its slot is emptied, as the event still needs its item.
    // Clearing an empty slot succeeds too, but raises nothing.
    const Stack stack = Items()[index];
    SetSlot(index, nullptr);
    if (stack) Changed.Raise(stack->Item, false);
    return true;
}

bool BaseStorageService::AddToPosition(Stack stack, int index) {
    if (!stack || !IsSlot(index) || Items()[index]) return false;
    SetSlot(index, stack);
    Changed.Raise(stack->Item, true);
    return true;
}

void BaseStorageService::Clear() {
    for (int index = 0; IsSlot(index); ++index) {
        if (const Stack stack = Items()[index]) Changed.Raise(stack->Item, false);
        SetSlot(index, nullptr);
    }
}

void BaseStorageService::RefreshGrid() const {
    IItemGrid* grid = Controller();
    if (!grid) return;
    grid->CreateSlots(_slots, _maxSlots);
    grid->UpdateUI();
    grid->LoadState(Items());
    grid->EnableSlots(OpenSlots());
}

void BaseStorageService::Load() {
    Stacks& items = Items();
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        // A stack without an item goes before PullInStrays runs, so its slot can take a stray and
        // LoadDetails does not meet it.
        if (!items[slot] || items[slot]->Item) continue;
        engine::Log::Warning(fmt::format("No item has the guid \"{}\" of the stack in slot {}; it is left out",
                                         items[slot]->itemGuid, slot));
        items[slot] = nullptr;
    }
    PullInStrays();
    LoadDetails();
    RefreshGrid();
}

// A damaged file may place a stack far past the last slot, and the slots must not become as many as it says.
void BaseStorageService::PullInStrays() {
    Stacks& items = Items();
    if (std::ssize(items) <= _maxSlots) return;
    Stacks strays;
    // Only real stacks are collected; the empty slots past the end simply disappear.
    std::copy_if(items.begin() + _maxSlots, items.end(), std::back_inserter(strays), [](const Stack& s) { return s; });
    items.resize(_maxSlots);
    std::size_t free = 0;
    for (Stack& stray : strays) {
        while (free < items.size() && items[free]) ++free;
        if (free < items.size()) {
            items[free] = std::move(stray);
        } else {
            // With the row full, the stray stays behind the last slot. For three slots, A, empty,
            // B, empty, C, D becomes A, C, B, D: C fills the gap and D is appended.
            items.push_back(std::move(stray));
        }
    }
}

void BaseStorageService::SetSlot(int index, Stack stack) {
    Items()[index] = stack;
    if (IItemGrid* grid = Controller()) grid->SetItem(index, std::move(stack));
}

bool BaseStorageService::IsSlot(int index) const {
    // Compares with the actual length instead of `_maxSlots`, so that Remove and Clear also reach
    // stacks kept past the last slot.
    return index >= 0 && index < std::ssize(Items());
}

}  // namespace game
