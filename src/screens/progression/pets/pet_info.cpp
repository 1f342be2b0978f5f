/*
 * Fills the pane about a single pet and handles its buttons for activating, dismissing and
 * locking. Init finds the elements once and has to run before SetPet, which takes a PetInfoDto
 * from the pet and redraws the pane from it. The level, stats and perks are drawn by helpers that
 * share that data, and the last two also read the remembered pet. The button handlers act on that
 * pet too, so they need an earlier SetPet.
 */
#include "screens/progression/pets/pet_info.h"

#include <fmt/format.h>

#include "engine/core/number_format.h"
#include "foundation/util/string_extensions.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_service.h"
#include "progression/pets/tier_stat_scriptable.h"
#include "ui/framework/ui_controller_base.h"

namespace game::pets_pane {
namespace {

using engine::ui::Element;
using engine::ui::Label;

/// A hero has one pet with it at a time.
constexpr int PetSlotIndex = 0;

// A row has a name and a value; an empty value still gets its label, as for "Auto Loot".
void AddStatRow(Element& list, std::string_view name, std::string_view value) {
    Element* row = list.Add("pet-stat");
    row->Add<Label>(name);
    row->Add<Label>(value, "number");
}

std::string LevelText(int level) {
    return fmt::format("Lv. {}", level);
}

}  // namespace

// Base values in percent are stored as fractions and the percentage types are not: a Base value of
// 0.25 with the unit "%" is shown as 25, and so is a PercentAdd value of 25. Base values in other
// units keep their number and get the unit behind it. The remaining types throw.
std::string PetInfo::GenerateText(const StatModification& modification) {
    switch (modification.ModificationType) {
        case StatModType::Base: {
            const std::string unit = modification.Stat.GetUnit();
            return engine::format::Signed(modification.GetValue() * (unit == "%" ? 100.f : 1.f)) + unit;
        }
        case StatModType::PercentAdd:
        case StatModType::PercentMult: return engine::format::Signed(modification.GetValue()) + "%";
        default: throw std::out_of_range("A pet's stat cannot be a flat modification");
    }
}

void PetInfo::Init() {
    const Element* info = Require("info");
    const Element* description = info->Require("description");
    _nameLabel = description->Require<Label>("name");
    _icon = description->Require("icon");
    _activateButton = description->Require("activate");
    _dismissButton = description->Require("dismiss");
    _lockToggle = description->Require("lock-toggle");
    // Both stat lists have a "stat-container", so each is looked up within its own parent; a
    // search from the pane could not tell them apart.
    _statContainer = info->Require("stats")->Require("stat-container");
    _petStatContainer = info->Require("pet-stats")->Require("stat-container");

    const Element* level = Require("level");
    _levelTextLabel = level->Require<Label>("level-text");
    _expTextLabel = level->Require("xpbar")->Require<Label>();
    _levelBar = level->Require("xpbar")->Require("fill");

    _perkCollection = Require("perk-collection");
    _skinPreview = Require("skin-preview");
    _skinPreviewIcon = _skinPreview->Require("skin-preview-icon");
    _buffContainer = Require("bonus-exp");
    _buffText = _buffContainer->Require<Label>("buff");
    _buffUsages = _buffContainer->Require<Label>("uses-left");

    _activateButton->OnClick(this, &PetInfo::ActivatePet);
    _dismissButton->OnClick(this, &PetInfo::DeactivatePet);
    _lockToggle->OnClick(this, &PetInfo::TogglePetLock);
}

void PetInfo::SetPet(Pet& pet) {
    // Set before the helpers run, because ShowStats and ShowPerks read it. The pet is not owned
    // here and has to outlive its time in the pane.
    _pet = &pet;
    const PetInfoDto info = pet.GetPetInfo();
    _nameLabel->SetText(info.PetName);
    _icon->SetImage(info.PetIcon);
    // A pet without a skin hides the whole preview, so the empty image set next is not seen. The
    // buff below is hidden in the same way when its text is empty.
    _skinPreview->SetDisplay(info.SkinIcon != nullptr);
    _skinPreviewIcon->SetImage(info.SkinIcon);
    _buffContainer->SetDisplay(!info.BuffText.empty());
    _buffText->SetText("+" + info.BuffText);
    _buffUsages->SetText(StringExtensions::ToReadableFormat(info.BuffUses));
    ShowLevel(info);
    ShowStats(info);
    ShowPerks(info);
    _lockToggle->EnableClass("unlocked", !pet.Locked());
    // Just one of the two buttons is displayed, depending on whether the pet is in a slot.
    _activateButton->SetDisplay(!pet.IsInSlot());
    _dismissButton->SetDisplay(pet.IsInSlot());
}

// The share of the level serves both the caption and the bar: 45 of 180 experience is 0.25, which
// sets the bar to 25 percent.
void PetInfo::ShowLevel(const PetInfoDto& info) {
    const float progress = info.CurrentXp / info.XpToNextLevel;
    _levelTextLabel->SetText(LevelText(info.Level));
    _expTextLabel->SetText(engine::format::Percent(progress, 0));
    _levelBar->SetWidthPercent(progress * 100);
}

void PetInfo::ShowStats(const PetInfoDto& info) {
    // The pane is reused from pet to pet, so the rows of the last one have to go first.
    _statContainer->Clear();
    for (int index = 0; index < std::ssize(info.Stats); ++index) {
        // The entry in info.Stats gives only the index; the value is worked out by the pet's own
        // stat for the tier and level in the same data.
        const StatModification modification = _pet->StatAt(index).GetStatForTierAndLevel(info.Tier, info.Level);
        AddStatRow(*_statContainer, modification.Stat.GetDescription(), GenerateText(modification));
    }
    _petStatContainer->Clear();
    AddStatRow(*_petStatContainer, "Auto Loot", "");
    AddStatRow(*_petStatContainer, "Pet Speed", engine::format::Grouped(info.FlySpeed));
    AddStatRow(*_petStatContainer, "Loot CD", engine::format::Grouped(info.CollectCooldown) + " sec");
}

// Locked perks are listed too, with the level that opens them, and differ from the open ones by a
// style class.
void PetInfo::ShowPerks(const PetInfoDto& info) {
    _perkCollection->Clear();
    for (const RuntimePetPerk& state : info.Perks) {
        const PetPerk& perk = *state.perk;
        Element* row = _perkCollection->Add("perk");
        row->Add<Label>(perk.perkScriptable->perkName, "perk-name");
        row->Add("lock-info")->Add<Label>(LevelText(perk.unlockLevel), "lock-info-label");
        row->Add("perk-icon")->SetImage(perk.icon);
        row->Add<Label>(perk.perkScriptable->GetValue(), "perk-description");
        row->EnableClass("perk-locked", !state.ShouldBeUnlocked(*_pet));
    }
}

void PetInfo::ActivatePet() {
    Pet& pet = *_pet;  // The service redraws the pane on the way, which may show another pet.
    PlayClickSound();
    PetService::Instance->ActivatePet(pet, PetSlotIndex);
    // Brings the pane back to the activated pet and swaps the activate button for the dismiss one.
    SetPet(pet);
}

void PetInfo::DeactivatePet() {
    PlayClickSound();
    PetService::Instance->DeactivatePet(*_pet);
}

void PetInfo::TogglePetLock() {
    PlayClickSound();
    _pet->SetLocked(!_pet->Locked());
    // The class stands for the opposite of the flag, so it is read back from the pet after the
    // change. Nothing else in the pane depends on the lock, so no full redraw is needed.
    _lockToggle->EnableClass("unlocked", !_pet->Locked());
}

}  // namespace game::pets_pane
