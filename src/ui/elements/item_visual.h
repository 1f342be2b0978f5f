#pragma once

#include "engine/ui/label.h"

namespace game {

struct ItemDetail;

/// An item or a reward in a frame, with its amount and name. It starts hidden, until `ShowAnimation`.
class ItemVisual : public engine::ui::Element {
public:
    ItemVisual();

    const std::string& ItemName() const { return _itemNameLabel->Text(); }
    void SetItemName(std::string_view name) { _itemNameLabel->SetText(name); }
    float Count() const { return _count; }
    void SetCount(float count);
    const engine::Sprite* Icon() const { return _icon->GetImage(); }
    void SetIcon(const engine::Sprite* sprite) { _icon->SetImage(sprite); }
    /// Puts the amount on the icon, or between the slot and the name.
    void SetItemCountInside(bool inside);
    /// In pixels; 0 or less leaves the size to the style sheet.
    void SetItemCountSize(int size);
    void SetItemNameSize(int size);
    void SetItem(const ItemDetail& stack);
    void ShowAnimation();

    void ReadAttributes(engine::ui::Attributes& attributes) override;

private:
    Element* _slot;
    Element* _icon;
    engine::ui::Label* _countLabel;
    engine::ui::Label* _itemNameLabel;
    float _count = 0;
};

}  // namespace game
