/*
 * Runs the pop-ups of a reroll on elements that already exist in the layout. Show fills and
 * displays one, and an answer hides it before the event is raised, so a listener that opens it
 * again is not undone.
 */
#include "screens/progression/pets/reroll_popups.h"

#include "engine/ui/label.h"
#include "progression/pets/tier_stat_scriptable.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

using engine::ui::Label;

std::string StatName(const TierStatScriptable& stat) {
    return stat.GetStat().Stat.GetDescription();
}

PopupYesNo::PopupYesNo(engine::ui::Element& root) : _root(root), _buttonYes(root.Require("accept-button")) {
    _buttonYes->OnClick(this, [this] { Answer(true); });
    root.Require("cancel-button")->OnClick(this, [this] { Answer(false); });
}

void PopupYesNo::Show(bool canSpend) {
    _buttonYes->SetEnabled(canSpend);
    _root.SetDisplay(true);
}

void PopupYesNo::Answer(bool confirmed) {
    PlayClickSound();
    Hide();
    OnResultReceived.Raise(confirmed);
}

PopupRerollResult::PopupRerollResult(engine::ui::Element& root) : _root(root) {
    root.Require("keep-button")->OnClick(this, [this] { Choose(_originalStat); });
    root.Require("accept-button")->OnClick(this, [this] { Choose(_rerolledStat.NewStat); });
}

// Takes the old stat before anything is applied and keeps a copy of the roll, because the buttons
// read both members only when pressed.
void PopupRerollResult::Show(Pet& pet, const StatReroll& rerolledStat) {
    _pet = &pet;
    _originalStat = &pet.StatAt(rerolledStat.StatIndex);
    _rerolledStat = rerolledStat;
    _root.Require<Label>("popup-original-stat")->SetText(StatName(*_originalStat));
    _root.Require<Label>("popup-new-stat")->SetText(StatName(*rerolledStat.NewStat));
    _root.SetDisplay(true);
}

void PopupRerollResult::Choose(TierStatScriptable* stat) {
    PlayClickSound();
    _root.SetDisplay(false);
    // The pet may be gone by the time of the answer, and then no choice is reported. Both answers
    // carry the same index and differ only in the stat.
    if (_pet) OnStatChosen.Raise(*_pet, StatReroll{stat, _rerolledStat.StatIndex});
}

}  // namespace game
