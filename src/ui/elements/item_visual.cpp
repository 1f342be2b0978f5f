/*
 * Builds and fills the framed picture of an item with its amount and name. The constructor makes
 * the whole tree once, and the setters then change only its texts, image and sizes, or move the
 * amount label. The parts carry animation classes from the start, and `ShowAnimation` adds the one
 * that reveals them.
 */
#include "ui/elements/item_visual.h"

#include "economy/items/item.h"
#include "engine/render/sprite.h"
#include "foundation/save/item_detail.h"
#include "foundation/util/string_extensions.h"

namespace game {
namespace {

using namespace engine::ui;

void SetFontSize(Label& label, int size) {
    if (size > 0) {
        label.SetStyle(Prop::FontSize, Px(static_cast<float>(size)));
    } else {
        // Removes the inline size instead of setting one, so that the style sheet's size applies
        // again.
        label.ClearStyle(Prop::FontSize);
    }
}

}  // namespace

ItemVisual::ItemVisual() : Element("item") {
    AddStyleSheet("Styles/ItemVisual");
    SetName("itemVisual");
    _slot = Add("itemSlot itemYellow animation-show-enlarge-and-rotate")->SetName("slot");
    // The chain nests frame and icon inside the slot, and `_icon` ends up as the innermost
    // element, the one that carries the image.
    _icon = _slot->Add("itemFrame")->SetName("frame")->Add("itemIcon")->SetName("icon");
    _countLabel = _icon->Add<Label>("", "itemText animation-show-enlarge");
    _countLabel->SetName("count");
    _itemNameLabel = Add<Label>("", "item-name animation-show-enlarge");
    _itemNameLabel->SetName("item-name");
}

// Each setter runs even when its attribute is absent: the name becomes empty, the count 0, the
// sizes go back to the style sheet, and the amount moves out of the icon where the constructor put
// it.
void ItemVisual::ReadAttributes(Attributes& attributes) {
    SetItemName(attributes.Text("item-name").value_or(""));
    SetCount(static_cast<float>(attributes.Int("count").value_or(0)));
    SetItemCountInside(attributes.Bool("item-count-inside").value_or(false));
    SetItemCountSize(attributes.Int("item-count-size").value_or(0));
    SetItemNameSize(attributes.Int("item-name-size").value_or(0));
}

void ItemVisual::SetCount(float count) {
    // Kept as a number because the label holds only the formatted text, from which `Count` could
    // not reliably recover it.
    _count = count;
    _countLabel->SetText(StringExtensions::ToReadableFormat(count));
}

void ItemVisual::SetItemCountInside(bool inside) {
    if (inside) {
        _icon->Append(_countLabel);
    } else {
        // The slot is child 0, so index 1 puts the amount right after it and before the name.
        Insert(1, _countLabel);
    }
}

void ItemVisual::SetItemCountSize(int size) {
    SetFontSize(*_countLabel, size);
}

void ItemVisual::SetItemNameSize(int size) {
    SetFontSize(*_itemNameLabel, size);
}

// Replaces name, amount and icon together; the sizes and the place of the amount stay as they
// were.
void ItemVisual::SetItem(const ItemDetail& stack) {
    SetItemName(stack.Item->label);
    SetCount(static_cast<float>(stack.Amount));
    SetIcon(stack.Item->sprite);
}

void ItemVisual::ShowAnimation() {
    // The amount and the name have animation classes of their own, so revealing the slot alone
    // would not reveal them.
    for (Element* part : std::initializer_list<Element*>{_slot, _countLabel, _itemNameLabel}) {
        part->ResolvedStyle();  // The hidden look must have been worked out, or there is nothing to grow from.
        part->AddClass("animation-shown");
    }
}

}  // namespace game
