#pragma once

#include <functional>

#include "screens/progression/tower/icon_and_text_visual.h"

namespace game {

class FloorRewardScriptable;

/// The card of one floor: its enemy, its rewards, and a start button if it is the next one to play.
class TowerFloorVisual : public engine::ui::Element {
public:
    enum class StateEnum { Normal, Complete, Locked };

    TowerFloorVisual();
    void ReadAttributes(engine::ui::Attributes& attributes) override;

    StateEnum State() const { return _stateEnum; }
    void SetFloorState(StateEnum state);
    void SetFirst(bool first) { EnableClass("first", first); }
    void SetAffordable(bool affordable) { _buttonStart->SetEnabled(affordable); }
    void SetFloor(int floor);
    void SetHealth(float health) { _hpVisual->Text->SetText(WholeNumberText(health)); }
    void SetAttack(float attack) { _attackVisual->Text->SetText(WholeNumberText(attack)); }
    void SetAmount(int enemies);
    void SetIcon(const engine::Sprite* enemy) { _mobIconVisual->SetImage(enemy); }
    void SetupRewards(const FloorRewardScriptable& rewards);

    /// The callback is given the floor's number, and is called only between `Enable` and `Disable`.
    void SetStartCallback(std::function<void(int)> callback) { _onStartClicked = std::move(callback); }
    void Enable() { _buttonStart->OnClick(this, &TowerFloorVisual::StartClicked); }
    void Disable() { _buttonStart->Unsubscribe(this); }

private:
    void BuildEnemyInfo();
    void StartClicked();

    engine::ui::Label* _floorLabel = nullptr;
    Element* _mobIconVisual = nullptr;
    IconAndTextVisual* _hpVisual = nullptr;
    IconAndTextVisual* _attackVisual = nullptr;
    IconAndTextVisual* _amountVisual = nullptr;
    Element* _rewardsContainer = nullptr;
    Element* _buttonStart = nullptr;
    int _floor = 0;
    StateEnum _stateEnum = StateEnum::Normal;
    std::function<void(int)> _onStartClicked;
};

}  // namespace game
