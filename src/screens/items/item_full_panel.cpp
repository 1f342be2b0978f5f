#include "screens/items/item_full_panel.h"

#include "economy/items/equippable_item.h"
#include "engine/core/number_format.h"
#include "foundation/enums.h"
#include "foundation/save/item_detail.h"
#include "foundation/util/string_extensions.h"
#include "progression/heroes/base_mtx.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;
using StringExtensions::ToReadableFormat;

namespace {

/// The slot's name as a player reads it: the two weapon slots are numbered only in code.
std::string SlotName(EquipmentType type) {
    switch (type) {
        case EquipmentType::Weapon1: return "Weapon";
        case EquipmentType::Weapon2: return "Off-hand";
        default: return std::string(engine::EnumName(type));
    }
}

std::string GetTypeName(const Item& item) {
    if (const auto* gear = dynamic_cast<const EquippableItem*>(&item)) return SlotName(gear->equipmentType);
    return dynamic_cast<const DropItem*>(&item) ? "Drop" : "";
}

std::string GetTypeName(const BaseMtx& mtx) {
    if (dynamic_cast<const SkinMtx*>(&mtx)) return "Character Skin";
    return dynamic_cast<const WingsMtx*>(&mtx) ? "Wings" : "";
}

std::string GenerateText(const StatModification& modification) {
    const StatModType type = modification.ModificationType;
    if (type == StatModType::PercentAdd || type == StatModType::PercentMult) {
        return engine::format::Signed(modification.GetValue()) + "%";
    }
    const std::string unit = modification.Stat.GetUnit();
    return engine::format::Signed(modification.GetValue() * (unit == "%" ? 100.f : 1.f)) + unit;
}

}  // namespace

std::string CountText(const ItemDetail& stack) {
    return stack.Item->stackable ? ToReadableFormat(stack.Amount) : "";
}

std::string TierText(const ItemDetail& stack) {
    constexpr int HighestNumeral = 3999;
    if (stack.EnhancementLevel <= 0 || !dynamic_cast<const UpgradableItem*>(stack.Item)) return "";
    return StringExtensions::ToRomanNumeral(std::min(stack.EnhancementLevel, HighestNumeral));
}

ItemFullPanel::ItemFullPanel(Element& root)
    : _icon(root.Require("Slot")->Require("Icon")),
      _picture(root.Require("Picture")),
      _durabilityElement(root.Require("Durability")),
      _mainStatElement(root.Require("MainStat")),
      _stats(root.Require("Stats")),
      _name(root.Require<Label>("ItemName")),
      _type(root.Require<Label>("ItemType")),
      _description(root.Require<Label>("Description")),
      _iconText(_icon->Require<Label>("Text")),
      _iconTier(_icon->Require<Label>("Tier")) {}

void ItemFullPanel::ShowHeading(const std::string& name, const std::string& type, const engine::Sprite* icon) {
    _name->SetText(name);
    _type->SetText(type);
    _icon->SetImage(icon);
    _picture->SetDisplay(false);
    _mainStatElement->SetDisplay(false);
    _durabilityElement->SetDisplay(false);
    _stats->Clear();
    for (Label* label : {_iconText, _iconTier, _description}) label->SetText("");
}

void ItemFullPanel::SetItem(const ItemDetail& stack) {
    ShowHeading(stack.Item->label, GetTypeName(*stack.Item), stack.Item->sprite);
    _iconText->SetText(CountText(stack));
    _iconTier->SetText(TierText(stack));
    _description->SetText(stack.Item->Description());
    if (stack.Durability) {
        _durabilityElement->SetDisplay(true);
        _durabilityElement->Require<Label>("Value")->SetText(ToReadableFormat(*stack.Durability) + "/100");
        _durabilityElement->Require("Fill")->SetWidthPercent(static_cast<float>(*stack.Durability));
    }
    ShowStats(stack);
}

void ItemFullPanel::SetItem(const BaseMtx& mtx) {
    ShowHeading(mtx.displayName, GetTypeName(mtx), mtx.icon);
    _picture->SetImage(mtx.image);
    _picture->SetDisplay(true);
}

void ItemFullPanel::ShowStats(const ItemDetail& stack) {
    const auto* gear = dynamic_cast<const EquippableItem*>(stack.Item);
    if (!gear) return;
    const auto* upgradable = dynamic_cast<const UpgradableItem*>(gear);
    const StatModification* primary = upgradable ? &upgradable->primaryStat : nullptr;
    for (const StatModification& stat : gear->GetStats(stack.EnhancementLevel)) {
        if (primary && stat.Stat == primary->Stat && stat.ModificationType == primary->ModificationType) {
            _mainStatElement->SetDisplay(true);
            _mainStatElement->Require<Label>("Desc")->SetText(stat.Stat.GetDescription());
            _mainStatElement->Require<Label>("Value")->SetText(GenerateText(stat));
            primary = nullptr;
        } else {
            Element* row = _stats->Add("selectionStat");
            row->Add<Label>(stat.Stat.GetDescription());
            row->Add<Label>(GenerateText(stat), "number text-gain");
        }
    }
}

}  // namespace game
