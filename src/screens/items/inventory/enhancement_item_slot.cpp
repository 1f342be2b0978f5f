/*
 * Draws one stack in a slot, either as held or as a ghost of something missing, and writes the
 * panel's message row. Each fill starts from Clear, so nothing of the previous stack remains.
 */
#include "screens/items/inventory/enhancement_item_slot.h"

#include "economy/items/item.h"
#include "foundation/save/item_detail.h"
#include "screens/items/item_full_panel.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

EnhancementItemSlot::EnhancementItemSlot(Element& root, Label* caption) : _root(root), _caption(caption) {
    root.OnClick(this, [this] { OnClicked.Raise(); });
    Clear();
}

// The stack must have an item, since its label and sprite are read without a check.
void EnhancementItemSlot::SetItem(const ItemDetail& stack) {
    Clear();
    _root.AddClass("filled");
    if (_caption) _caption->SetText(stack.Item->label);
    _root.Require("icon")->SetImage(stack.Item->sprite);
    _root.Require<Label>("cost")->SetText(CountText(stack));
    _root.Require<Label>("tier")->SetText(TierText(stack));
    // Clear has hidden the bar, so it appears only for stacks that carry durability.
    if (stack.Durability) SetDurability(*stack.Durability, ItemDetail::MaxDurability);
}

void EnhancementItemSlot::SetDurability(int value, int maximum) {
    Element* bar = _root.Require("durability");
    bar->SetDisplay(true);
    // The float factor keeps the fraction: 45 of 200 fills 22.5 percent, where integer division
    // would give 22. The maximum must not be zero.
    bar->Require("Fill")->SetWidthPercent(value * 100.f / maximum);
    bar->Require<Label>("Value")->SetText(fmt::format("{0}/{1}", value, maximum));
}

void EnhancementItemSlot::SetGhost(const ItemDetail& stack) {
    SetItem(stack);
    // Added after SetItem, whose Clear would remove it again.
    _root.AddClass("ghost");
    _root.Require<Label>("tier")->SetText("");
    _root.Require("durability")->SetDisplay(false);
}

void EnhancementItemSlot::Clear() {
    _root.RemoveClass("filled");
    _root.RemoveClass("ghost");
    if (_caption) _caption->SetText("Material");
    _root.Require("icon")->SetImage(nullptr);
    _root.Require<Label>("cost")->SetText("");
    _root.Require<Label>("tier")->SetText("");
    _root.Require("durability")->SetDisplay(false);
}

void ShowMessage(Element& panel, std::string_view text, MessageType type) {
    Element* row = panel.Require("tutorial-row");
    // Both classes are set on each call, so a plain message also removes the colouring of the one
    // before.
    row->EnableClass("enhance-success", type == MessageType::Success);
    row->EnableClass("enhance-error", type == MessageType::Error);
    row->Require<Label>()->SetText(text);
}

}  // namespace game
