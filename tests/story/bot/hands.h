#pragma once

#include <functional>
#include <string>

#include "playtest/driver.h"

namespace engine::ui {
class Element;
}

namespace story {

/// Ends what the bot is doing, for a reason that is part of playing: it looks around and makes a new plan.
class Setback : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All that the bot can do to the game: tap, swipe and wait, at about the speed of a person.
class Hands {
public:
    explicit Hands(playtest::Driver& game) : _game(game) {}

    playtest::Driver& Game() const { return _game; }
    /// Throws `Setback` when the hero has died.
    void Wait(float seconds);
    void Until(const std::string& what, const std::function<bool()>& condition, float maxSeconds = 60);
    void Tap(const std::string& name);
    void Tap(engine::ui::Element& element);
    /// Turns to the tab that the element is on first.
    void TapOnItsTab(engine::ui::Element& element);
    /// Swipes over the loot that is in sight and fits into the bag.
    void PickUpLoot();
    /// Taps the ground on the hero's storey, as near to there as the screen allows.
    void WalkTo(float x);
    void SetAutoFight(bool on);
    /// Walks up to a character of this scene and waits for its window.
    void TalkTo(engine::GameObject& character, const std::string& window);
    /// Closes every window and pop-up.
    void CloseAll();
    /// Gets up again if the hero has fallen, and closes what is open.
    void Recover();

    int Deaths() const { return _deaths; }

private:
    playtest::Driver& _game;
    int _deaths = 0;
};

/// Whether nothing is open, and no scene is changing.
bool IsWorldInView();

}  // namespace story
