/*
 * Lets the player pick a master and then a fodder pet, previews the tier experience, and merges
 * the two. The state moves from None through MasterSelected to SlaveSelected, and ChangeState
 * matches the button, the help line and the enabled slots of the list to it. Setters and clearers
 * fill in the slots, marks and bars before they or their callers change the state. The pet list
 * belongs to the whole window, so an inactive tab must neither react to its clicks nor filter it.
 */
#include "screens/progression/pets/merge_ui.h"

#include "engine/core/number_format.h"
#include "foundation/util/string_extensions.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

using engine::ui::Label;
using StringExtensions::ToReadableFormat;

namespace {

/// The level that the help line names. A master that is still at it after a feeding stays chosen.
constexpr int MasterLevel = 50;

}  // namespace

MergeUI::MergeUI(engine::ui::Element& root, PetSlotContainer& pets)
    : _petSlotContainer(pets),
      _masterSlot(*root.Require("slot-master")),
      _slaveSlot(*root.Require("slot-slave")),
      _feedButton(root.Require("feed-btn")),
      _helpText(root.Require("help-text")),
      _tierXpFillCurrent(root.Require("xpbar")->Require("fill")),
      _tierXpFillFuture(root.Require("xpbar")->Require("bonus-fill")),
      _tierXpLabel(root.Require("xpbar")->Require<Label>()),
      _currentXpLabel(root.Require<Label>("current-exp-label")),
      _addedExpLabel(root.Require<Label>("added-exp-label")),
      _expToLevelLabel(root.Require<Label>("exp-to-level-label")) {
    // This event is shared by all pet slots and stays subscribed while the tab is inactive, which
    // is why the handler tests _active.
    PetSlot::OnClick.Subscribe(this, &MergeUI::OnPetSlotClicked);
    _masterSlot.OnClick.Subscribe(this, &MergeUI::Clear);
    _slaveSlot.OnClick.Subscribe(this, &MergeUI::OnSlaveSlotClicked);
    _feedButton->OnClick(this, &MergeUI::OnFeedButtonClicked);
}

// The flag is set before Clear, so that an active tab filters the list afresh while one being
// switched off leaves the list alone.
void MergeUI::SetActive(bool active) {
    _active = active;
    Clear();
}

// Also the click handler of the master slot: fodder is chosen for a particular master, so dropping
// the master drops both.
void MergeUI::Clear() {
    ClearSlave();
    ClearMaster();
    ChangeState(State::None);
}

void MergeUI::ChangeState(State state) {
    _state = state;
    _feedButton->SetEnabled(state == State::SlaveSelected);
    // The button is brought up to date even for an inactive tab, but the shared list is not
    // touched.
    if (!_active) return;
    UpdateHelp();
    UpdatePetSlotContainer();
}

void MergeUI::UpdateHelp() {
    _helpText->SetVisible(_state != State::SlaveSelected);
    if (_state == State::SlaveSelected) return;
    _helpText->Require<Label>()->SetText(_state == State::None ? "Select lvl 50 Pet\nTo Upgrade"
                                                               : "Unlock a Pet\nTo Sacrifice");
}

// Before a master is chosen, a slot needs a tier above 0 and the service's consent for its tier
// and level; afterwards the filter turns to fodder.
void MergeUI::UpdatePetSlotContainer() {
    _petSlotContainer.EnableWhere([this](const PetSlot& slot) {
        if (_state != State::None) return IsFodder(slot);
        return slot.Tier() > 0 && PetService::Instance->TierLessLevelMore(slot.Tier(), slot.Level());
    });
}

// Keeps a pet from being fed to itself, and spares pets that are locked, paid for or in use. The
// slot must hold a pet.
bool MergeUI::IsFodder(const PetSlot& slot) const {
    const Pet& pet = *slot.GetPet();
    return &pet != _masterSlot.GetPet() && !pet.Locked() && !pet.Scriptable().paid && slot.ActiveSlot() < 0 &&
           !pet.IsInSlot();
}

// With a master chosen, a click on another suitable pet replaces the fodder, so it need not be
// cleared first.
void MergeUI::OnPetSlotClicked(PetSlot& slot, Pet& pet) {
    if (!_active) return;
    if (_state == State::None) {
        if (pet.Tier().Level() < PetService::Instance->MaxTier()) SetMaster(pet, &slot);
    } else if (IsFodder(slot)) {
        SetSlave(pet, slot);
    }
}

void MergeUI::OnSlaveSlotClicked() {
    ClearSlave();
    ChangeState(State::MasterSelected);
}

void MergeUI::RecreateSlots() {
    _petSlotContainer.ReInit();
    Clear();
}

void MergeUI::SetMaster(Pet& pet, PetSlot* slot) {
    _masterSlot.SetPet(pet);
    _masterMark.MoveTo(slot);
    const float xp = pet.Tier().CurrentXp(), need = pet.Tier().ExpToNextLevel();
    // At the last tier there is no next level to divide by, and the bar is shown full. Otherwise
    // 30 of 120 experience gives a fill of 0.25, a bar of 25 percent.
    if (need > 0) {
        ShowTierExp(xp, need, xp / need, engine::format::Percent(xp / need, 0));
    } else {
        ShowTierExp(0, 0, 1, "Max Tier");
    }
    ChangeState(State::MasterSelected);
}

// Needs a master, whose experience the preview starts from. The second bar shows the total and not
// just the gain: with 30 of 120, a gain of 60 makes 90 and a bar of 75 percent. A gain of 90
// reaches 120, which marks a tier up and fills the bar. A need of 0 counts as reached too, so it
// is never divided by.
void MergeUI::SetSlave(Pet& pet, PetSlot& slot) {
    _slaveSlot.SetPet(pet);
    _slaveMark.MoveTo(&slot);
    const Leveler& tier = _masterSlot.GetPet()->Tier();
    const float gain = PetService::Instance->Merger().GetTierExpForPet(pet);
    const float total = tier.CurrentXp() + gain, need = tier.ExpToNextLevel();
    _addedExpLabel->SetText("(+" + ToReadableFormat(gain) + ")");
    _addedExpLabel->SetDisplay(true);
    _masterSlot.SetTierUp(need <= total);
    _tierXpFillFuture->SetWidthPercent(need <= total ? 100 : total / need * 100);
    ChangeState(State::SlaveSelected);
}

void MergeUI::ClearMaster() {
    _masterMark.MoveTo(nullptr);
    _masterSlot.Clear();
    ShowTierExp(0, 0, 0, "");
}

// The tier-up mark sits on the master's slot but depends on the fodder, so it is removed here
// along with the added experience.
void MergeUI::ClearSlave() {
    _slaveMark.MoveTo(nullptr);
    _slaveSlot.Clear();
    _masterSlot.SetTierUp(false);
    _addedExpLabel->SetDisplay(false);
    _tierXpFillFuture->SetWidthPercent(0);
}

// The fill is a fraction from 0 to 1, while the bar's width is in percent.
void MergeUI::ShowTierExp(float xp, float need, float fill, std::string_view caption) {
    _currentXpLabel->SetText(ToReadableFormat(xp));
    _expToLevelLabel->SetText(ToReadableFormat(need));
    _tierXpFillCurrent->SetWidthPercent(fill * 100);
    _tierXpLabel->SetText(caption);
}

void MergeUI::OnFeedButtonClicked() {
    if (_state != State::SlaveSelected) return;
    PlayClickSound();
    // The reference is taken now because RecreateSlots empties the master slot, and the pet is
    // still needed after it.
    Pet& master = *_masterSlot.GetPet();
    PetMerger& merger = PetService::Instance->Merger();
    merger.SelectPet(&master);
    merger.MergeWith(*_slaveSlot.GetPet());

    RecreateSlots();
    // The slot is looked up after the list has been set up again, so the mark lands on the pet's
    // present slot and not on an earlier one.
    if (master.Level().Level() >= MasterLevel) SetMaster(master, _petSlotContainer.SlotOf(master));
}

}  // namespace game
