#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "playtest/driver.h"
#include "soak/dice.h"

namespace engine::ui {
class Element;
}
namespace game {
class IInteractable;
}

namespace soak {

/// Plays at random. It prefers the controls that it has tried least, which takes it deep into every window.
class Monkey {
public:
    Monkey(playtest::Driver& game, Dice& dice) : _game(game), _dice(dice) {}

    /// Throws `playtest::Failure`, with the last actions, when the game logs an exception.
    void Play(int actions);
    /// How many different controls it has tapped.
    int ControlsTried() const { return static_cast<int>(_taps.size()); }
    /// The names of the documents that it has tapped in, with how often.
    std::map<std::string, int> WindowsTried() const;

private:
    void Act();
    void TapControl();
    void Visit();
    void OpenWindow();
    void Meet(game::IInteractable& character);
    bool UseAnItem();
    bool TapElement(engine::ui::Element& element);
    void ClimbTower();
    void PlayEvent();
    void Drag();
    void PressAndHold();
    void Scroll();
    void Type();
    void ChangeScene();
    void SwitchHero();
    void Relaunch();
    void Draw();

    /// On a control that nothing covers, if it finds one.
    engine::Vec2 ControlPoint();
    engine::Vec2 AnyPoint();
    void Note(std::string action);

    playtest::Driver& _game;
    Dice& _dice;
    std::map<std::string, int> _taps;
    std::deque<std::string> _lastActions;
    /// The character or node that it is walking to.
    engine::Handle<engine::GameObject> _goal;
};

}  // namespace soak
