#pragma once

#include <optional>

#include "screens/items/inventory/item_slot.h"

namespace game {

/// Turns a press on a slot into a tap, or into a drag that swaps its stack with another slot's.
class ItemDrag {
public:
    /// How far the pointer travels, in screen pixels, before a hold becomes a drag.
    static constexpr float DragThreshold = 50;

    ItemDrag(ItemManagementUI& window, engine::ui::Element& ghostIcon) : _window(window), _ghostIcon(ghostIcon) {}

    void StartHold(ItemSlot& slot);
    /// A release over that slot, which is a tap unless a drag has begun.
    void EndHold(ItemSlot& slot);
    /// The pointer has moved to that screen point.
    void Drag(engine::Vec2 point);
    /// The pointer is up, wherever it is: drops what is being dragged.
    void Release();
    /// Ends the hold and moves nothing.
    void ClearDraggingState();
    bool IsHeld() const { return _heldStack != nullptr; }

private:
    bool SourceStillHolds() const { return _originalSlot && _originalSlot->CurrentItem() == _heldStack; }
    void StartDrag();
    engine::Rect GhostRect() const;
    void HandleInventoryInteraction(ItemSlot& source);
    ItemSlot* FindClosestSlot() const;
    void ReturnItemToOriginalSlot(ItemSlot& source);
    void MoveItemsBetweenSlots(ItemSlot& source, ItemSlot& target);

    ItemManagementUI& _window;
    engine::ui::Element& _ghostIcon;
    engine::Handle<ItemSlot> _originalSlot;
    ItemSlot::Stack _heldStack;
    engine::Vec2 _dragStartPosition, _pointer;
    bool _isDragging = false;
};

}  // namespace game
