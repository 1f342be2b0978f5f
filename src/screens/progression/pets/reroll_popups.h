#pragma once

#include "engine/ui/element.h"
#include "progression/pets/pet.h"

namespace game {

/// The name of the stat that it raises.
std::string StatName(const TierStatScriptable& stat);

/// Asks whether to pay for something, and hides itself once answered.
class PopupYesNo : public engine::Object {
public:
    explicit PopupYesNo(engine::ui::Element& root);

    engine::Event<bool> OnResultReceived;

    void Show(bool canSpend);
    void Hide() { _root.SetDisplay(false); }

private:
    void Answer(bool confirmed);

    engine::ui::Element& _root;
    engine::ui::Element* _buttonYes;
};

/// Offers the choice between a pet's stat and the one rolled for it. The roll is paid for, so only an answer hides it.
class PopupRerollResult : public engine::Object {
public:
    explicit PopupRerollResult(engine::ui::Element& root);

    /// With the pet that was rolled for. Keeping the old stat is a choice like the other.
    engine::Event<Pet&, const StatReroll&> OnStatChosen;

    void Show(Pet& pet, const StatReroll& rerolledStat);

private:
    void Choose(TierStatScriptable* stat);

    engine::ui::Element& _root;
    engine::Handle<Pet> _pet;
    TierStatScriptable* _originalStat = nullptr;
    StatReroll _rerolledStat;
};

}  // namespace game
