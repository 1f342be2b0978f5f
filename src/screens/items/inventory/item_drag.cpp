/*
 * Follows one pointer press from slot to slot. A press records the slot and its stack, movement
 * past a threshold turns the hold into a drag with a ghost icon, and letting go either selects the
 * slot or swaps stacks with the nearest one under the ghost. The stack stays in its slot's data
 * until the swap, so a cancelled drag has nothing to restore but visuals. The source is checked
 * again during the drag and on release, because its stack may change meanwhile.
 */
#include "screens/items/inventory/item_drag.h"

#include "economy/items/item.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/ui/panel.h"
#include "foundation/save/item_detail.h"
#include "foundation/save/player_data_storage_service.h"
#include "screens/items/inventory/inventory_item_description.h"
#include "screens/items/inventory/item_management_ui.h"

namespace game {

using engine::Rect;
using engine::Vec2;

void ItemDrag::StartHold(ItemSlot& slot) {
    ClearDraggingState();
    if (!slot.CanPickUp()) return;
    _originalSlot = &slot;
    _heldStack = slot.CurrentItem();
    _dragStartPosition = engine::Input::PointerPosition();
}

void ItemDrag::EndHold(ItemSlot& slot) {
    if (!IsHeld() || _isDragging) return;
    ClearDraggingState();
    // The hold is already cleared, so selecting starts from a clean state. CanPickUp is asked
    // again because the slot may have changed since the press.
    if (slot.CanPickUp()) _window.Select(slot);
}

void ItemDrag::Drag(Vec2 point) {
    if (!IsHeld()) return;
    if (!SourceStillHolds()) return ClearDraggingState();
    // The threshold applies only until the drag begins: a distance of exactly 50 is still a hold,
    // and moving back later doesn't end the drag.
    if (!_isDragging && Distance(_dragStartPosition, point) <= DragThreshold) return;
    if (!_isDragging) StartDrag();
    if (!engine::ui::SafeArea().Contains(point)) return Release();

    _pointer = engine::ui::ScreenToPanel(point);
    _ghostIcon.SetTranslate(GhostRect().Min());
    _window.Inventory().TryChangeTab(GhostRect());
    _window.Stash().TryChangeTab(GhostRect());
}

void ItemDrag::StartDrag() {
    _isDragging = true;
    // Drag may release before it stores a pointer position, when the first long move ends outside
    // the safe area; the ghost is then taken to lie over its own slot.
    _pointer = _originalSlot->WorldRect().Center();
    _originalSlot->UpdateSlotVisual(true);
    _window.ItemDescription().DisableAllButtons(true);
    _ghostIcon.SetImage(_heldStack->Item->sprite);
    _ghostIcon.SetVisible(true);
}

void ItemDrag::Release() {
    // The source is read before the state is cleared, since clearing resets the fields that this
    // test uses.
    ItemSlot* source = _isDragging && SourceStillHolds() ? _originalSlot.Get() : nullptr;
    ClearDraggingState();
    if (source) HandleInventoryInteraction(*source);
}

void ItemDrag::HandleInventoryInteraction(ItemSlot& source) {
    ItemSlot* target = FindClosestSlot();
    target ? MoveItemsBetweenSlots(source, *target) : ReturnItemToOriginalSlot(source);
}

void ItemDrag::ReturnItemToOriginalSlot(ItemSlot& source) {
    // The stack never left it, and the panel's buttons must act on this slot rather than the one focused before.
    _window.Select(source);
}

void ItemDrag::ClearDraggingState() {
    if (std::exchange(_isDragging, false)) {
        if (_originalSlot) _originalSlot->UpdateSlotVisual();
        _window.ItemDescription().DisableAllButtons(false);
        _ghostIcon.SetVisible(false);
    }
    _originalSlot = nullptr;
    _heldStack = nullptr;
}

Rect ItemDrag::GhostRect() const {
    return Rect::Between(_pointer - _ghostIcon.Size() / 2, _pointer + _ghostIcon.Size() / 2);
}

ItemSlot* ItemDrag::FindClosestSlot() const {
    const Rect ghost = GhostRect();
    ItemSlot* closest = nullptr;
    float shortest = 0;
    const auto consider = [&](ItemSlot& slot) {
        const Rect bounds = slot.WorldRect();
        const float distance = Distance(bounds.Min(), ghost.Min());
        // Slots without an area or not under the ghost are passed over. Distance is measured
        // between minimum corners, and on a tie the slot considered first wins.
        if (bounds.IsEmpty() || !bounds.Overlaps(ghost) || (closest && distance >= shortest)) return;
        closest = &slot;
        shortest = distance;
    };
    for (const auto& slot : _window.Inventory().ActiveSlots()) consider(*slot);
    for (EquipmentSlot* slot : _window.EquipmentSlots()) consider(*slot);
    for (const auto& slot : _window.Stash().ActiveSlots()) consider(*slot);
    return closest;
}

void ItemDrag::MoveItemsBetweenSlots(ItemSlot& source, ItemSlot& target) {
    const ItemSlot::Stack moved = source.CurrentItem(), displaced = target.CurrentItem();
    // Both directions are checked before anything is removed, so a refused swap changes no data.
    if (&target == &source || !target.CanHold(moved.get()) || !source.CanHold(displaced.get())) return;
    {
        PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
        const PlayerInventoryService::OverflowHold hold(inventory);
        target.RemoveFromData();
        source.RemoveFromData();
        // Both slots are emptied before either is filled. A stack that its new slot refuses is
        // forced into the inventory rather than lost.
        if (!target.AddToData(moved)) inventory.ForceAdd(moved);
        if (displaced && !source.AddToData(displaced)) inventory.ForceAdd(displaced);
    }
    _window.Select(target);
    PlayerDataStorageService::Instance->Save(true);
}

}  // namespace game
