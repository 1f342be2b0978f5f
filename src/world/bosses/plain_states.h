#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "world/bosses/boss_base.h"

namespace game {

// What the bosses with plain states have in common. A state's routine belongs to the boss and may outlast the state,
// so it is a static function of the boss and never touches the state object.

/// A plain state of one kind of boss. It may hold an animator flag, which is on from its construction to its exit.
template <class BossType>
class PlainBossState : public BossState {
public:
    void OnExit() override {
        if (_flag) Boss.BossAnimator().SetBool(_flag, false);
    }

protected:
    explicit PlainBossState(BossType& boss, const char* flag = nullptr) : Boss(boss), _flag(flag) {
        if (_flag) Boss.BossAnimator().SetBool(_flag, true);
    }

    BossType& Boss;

private:
    const char* _flag;
};

/// Begins a plain state, and then leaves the old one.
template <class State, class BossType, class... Args>
void SwitchTo(BossType& boss, Args&&... args) {
    boss.SetState(std::make_shared<State>(boss, std::forward<Args>(args)...));
}

/// Cuts the current state short for a new one.
template <class State, class BossType>
void InterruptWith(BossType& boss) {
    boss.SetState(std::make_shared<State>(boss), true);
}

/// The states that an idle boss may take next, by weight.
class StateChoice {
public:
    template <class State, class BossType>
    void Add(BossType& boss, int weight, bool possible = true) {
        if (possible) _candidates.push_back({weight, [&boss] { SwitchTo<State>(boss); }});
    }
    /// Draws one and switches to it.
    void Take() const;

private:
    struct Candidate {
        int weight;
        std::function<void()> take;
    };

    std::vector<Candidate> _candidates;
};

/// Draws whether to act in this frame: never before 3 s of idling, and ever more likely up to 6 s.
bool IdleIsOver(float timeInState);

/// Has the object switched on for so long.
engine::Routine ActivateFor(engine::Handle<engine::GameObject> object, float seconds);
/// Moves the object in a straight line, and ends exactly on `to`.
engine::Routine Glide(engine::Handle<engine::GameObject> object, engine::Vec2 from, engine::Vec2 to, float seconds);

}  // namespace game
