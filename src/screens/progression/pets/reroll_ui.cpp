/*
 * Runs the reroll tab: a click in the pet list fills the master slot, a choice of stat lists what
 * a roll can give, and the buttons lead to a paid roll or a rollback. The master slot is the one
 * record of the chosen pet, so whatever calls SelectedPet needs SelectPet to have run. A roll
 * changes the pet only once the result pop-up is answered. After a change, SelectPet rebuilds the
 * panel.
 */
#include "screens/progression/pets/reroll_ui.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "foundation/save/saving_service.h"
#include "progression/pets/pet_reroller.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "ui/framework/ui_controller_base.h"

namespace game {
namespace {

using engine::ui::Element;
using engine::ui::Label;

constexpr int LowestRerollTier = 5;
/// Counted from the end of a pet's stats.
constexpr int RerollableStatCount = 2;

/// A stat that a reroll can give, with its chance.
class PossibleStat : public Element {
public:
    PossibleStat(const TierStatScriptable& stat, float chance) : Element("reroll__possible-stat") {
        Add<Label>(StatName(stat));
        Add<Label>(engine::format::Percent(chance, 0), "reroll__possible-stat__chance-label");
    }
};

bool MayReroll(const Pet& pet) {
    return pet.Tier().Level() >= LowestRerollTier;
}

// With six stats the first that can be rolled is index 4; a pet with a single stat gives 0 instead
// of -1.
int FirstRerollableStat(const Pet& pet) {
    return std::max(static_cast<int>(pet.Scriptable().stats.size()) - RerollableStatCount, 0);
}

/// What a reroll of that stat can give, the likeliest first.
std::vector<TierStatConfig::DropChance> PossibleStats(const Pet& pet, int statIndex) {
    const TierStatConfig* table = PetService::Instance->StatRerollChance().GetTier(pet.Tier().Level());
    if (!table) return {};
    auto chances = table->GetDropChances(PetReroller::HeldStats(pet, statIndex));
    std::erase_if(chances, [](const auto& entry) { return entry.chance <= 0; });
    // The sort is stable, so entries of equal chance keep the order in which they came.
    std::ranges::stable_sort(chances, std::greater{}, &TierStatConfig::DropChance::chance);
    return chances;
}

}  // namespace

// Members are initialised in the order of the class, so _statInfo must stay declared before the
// two frames that are looked up in it.
RerollUI::RerollUI(Element& window, Element& panel, PetSlotContainer& pets, const BreederPricesScriptable& prices)
    : _petSlotContainer(pets),
      _rerollPrice(prices.rerollCost),
      _rollbackPrice(prices.rollbackCost),
      _rerollConfirmPopup(*window.Require("popup-reroll-confirm")),
      _rollbackConfirmPopup(*window.Require("popup-rollback-confirm")),
      _popupRerollChoose(*window.Require("popup-reroll-choose")),
      _masterSlot(*panel.Require("slot-master")),
      _rerollButton(panel.Require("button-reroll")),
      _statInfo(panel.Require("stat-info")),
      _alreadyRerolledFrame(_statInfo->Require("already-rerolled")),
      _notRerolledFrame(_statInfo->Require("not-rerolled")),
      _rowRerolled(panel.Require("row-rerolled")),
      _possibleStats(panel.Require("possible-stats-view")),
      _rerollableStats(panel.Require<engine::ui::RadioGroup>()) {
    _rerollPrice.ShowIn(*_rerollButton);
    _rerollPrice.ShowIn(*window.Require("popup-reroll-confirm"));
    _rollbackPrice.ShowIn(*window.Require("popup-rollback-confirm"));

    // The event is shared by all pet lists, so the tab checks here that it is active and that the
    // pet's tier is high enough.
    PetSlot::OnClick.Subscribe(this, [this](PetSlot&, Pet& pet) {
        if (_active && MayReroll(pet)) SelectPet(pet);
    });
    _masterSlot.OnClick.Subscribe(this, &RerollUI::Clear);
    _rerollableStats->Changed.Subscribe(this, &RerollUI::OnRerollableStatsChanged);
    _rerollButton->OnClick(this, &RerollUI::OnRerollButtonClicked);
    _rowRerolled->OnClick(this, &RerollUI::OnRevertButtonClicked);
    _rerollConfirmPopup.OnResultReceived.Subscribe(this, &RerollUI::OnRerollConfirm);
    _rollbackConfirmPopup.OnResultReceived.Subscribe(this, &RerollUI::OnRollbackConfirm);
    _popupRerollChoose.OnStatChosen.Subscribe(this, &RerollUI::OnRerollStatChosen);
}

// Clears on leaving as well as on entering, so no pet or open confirmation carries over.
void RerollUI::SetActive(bool active) {
    _active = active;
    Clear();
    if (active) _petSlotContainer.EnableWhere([](const PetSlot& slot) { return MayReroll(*slot.GetPet()); });
}

// Hides the confirmations along with the pet they ask about, since their handlers work on
// SelectedPet. The result pop-up is left open: its roll is already paid for, and it keeps a pet of
// its own.
void RerollUI::Clear() {
    _possibleStats->Clear();
    _masterSlot.Clear();
    _mark.MoveTo(nullptr);
    for (Element* part : {_rowRerolled, _statInfo, _rerollButton}) part->SetDisplay(false);
    _rerollConfirmPopup.Hide();
    _rollbackConfirmPopup.Hide();
}

Pet& RerollUI::SelectedPet() const {
    return *engine::Handle(_masterSlot.GetPet());
}

void RerollUI::SelectPet(Pet& pet) {
    Clear();
    _mark.MoveTo(_petSlotContainer.SlotOf(pet));
    // The slot must be filled before SetupStatSelection, which can reach SelectedPet.
    _masterSlot.SetPet(pet);
    _statInfo->SetDisplay(true);

    SetupStatSelection(pet);
}

void RerollUI::SetupStatSelection(const Pet& pet) {
    const std::optional<StatReroll> reroll = pet.GetRerolledStat();
    _alreadyRerolledFrame->SetDisplay(reroll.has_value());
    _notRerolledFrame->SetDisplay(!reroll);
    if (reroll) {
        SetupRerolledFrame(pet, *reroll);
    } else {
        SetupNotRerolledFrame(pet);
    }
}

void RerollUI::SetupNotRerolledFrame(const Pet& pet) {
    std::vector<std::string> names;
    for (int index = FirstRerollableStat(pet); index < std::ssize(pet.Scriptable().stats); ++index) {
        names.push_back(StatName(pet.StatAt(index)));
    }
    _rerollableStats->SetChoices(names);
    // No stat is chosen yet, and the reroll button, hidden by Clear, stays so until one is.
    _rerollableStats->SetValue(-1);
}

void RerollUI::SetupRerolledFrame(const Pet& pet, const StatReroll& reroll) {
    _alreadyRerolledFrame->Require<Label>("current-rerolled-stat")->SetText(StatName(*reroll.NewStat));
    // A pet with a rerolled stat gets no choice of stat: further rolls are for the same place.
    SelectStatToReroll(reroll.StatIndex);
    _rowRerolled->SetDisplay(true);
    // Taken from the pet's definition, which still has the stat that was there before any reroll.
    _rowRerolled->Require<Label>("original-stat")->SetText(StatName(*pet.Scriptable().stats.at(reroll.StatIndex)));
}

void RerollUI::OnRerollableStatsChanged(int choice) {
    _possibleStats->Clear();
    // Turns a place in the group into one in the pet's stats: with six stats the group starts at
    // 4, so choice 1 is index 5.
    if (choice >= 0) SelectStatToReroll(FirstRerollableStat(SelectedPet()) + choice);
}

// Appends to the list of possible stats, so that list must be empty by now; both ways here clear
// it first. The button's state is worked out once, and RerollStat checks the stat and the price
// again.
void RerollUI::SelectStatToReroll(int statIndex) {
    _selectedStatIndex = statIndex;
    _rerollButton->SetDisplay(true);
    // With nothing left to roll for, a press could only be turned away.
    _rerollButton->SetEnabled(_rerollPrice.CanPay() && PetReroller::CanReroll(SelectedPet(), statIndex));
    for (const auto& [stat, chance] : PossibleStats(SelectedPet(), statIndex)) {
        _possibleStats->Add<PossibleStat>(*stat, chance);
    }
}

void RerollUI::OnRerollButtonClicked() {
    PlayClickSound();
    // A pet that already has a rerolled stat skips the confirmation.
    if (SelectedPet().GetRerolledStat()) {
        RerollStat();
    } else {
        _rerollConfirmPopup.Show(_rerollPrice.CanPay());
    }
}

void RerollUI::OnRerollConfirm(bool confirmed) {
    if (confirmed) RerollStat();
}

void RerollUI::RerollStat() {
    Pet& pet = SelectedPet();
    // CanReroll comes first, so that nothing is paid when there is nothing to roll for.
    if (!PetReroller::CanReroll(pet, _selectedStatIndex) || !_rerollPrice.Pay()) return;
    _popupRerollChoose.Show(pet, PetReroller::GetRerolledStat(pet, _selectedStatIndex).value());
    SavingService::Instance->SaveGame();  // Before the choice, so that a restart does not buy another roll.
}

void RerollUI::OnRerollStatChosen(Pet& pet, const StatReroll& stat) {
    pet.AddRerolledStat(stat);
    // The result pop-up outlives a change of selection, so its pet may no longer be the one shown.
    // That pet gets its stat all the same, but the panel is rebuilt only if the slot still holds
    // it.
    if (_masterSlot.GetPet() == &pet) SelectPet(pet);
}

void RerollUI::OnRevertButtonClicked() {
    PlayClickSound();
    _rollbackConfirmPopup.Show(_rollbackPrice.CanPay());
}

void RerollUI::OnRollbackConfirm(bool confirmed) {
    Pet& pet = SelectedPet();
    if (!confirmed || !_rollbackPrice.Pay()) return;
    // The empty value stands for no reroll, which takes the pet back to the stats of its
    // definition.
    pet.AddRerolledStat(std::nullopt);
    SelectPet(pet);
}

}  // namespace game
