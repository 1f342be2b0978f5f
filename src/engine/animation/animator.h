#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace engine {

/// Runs a controller's state machine and poses the `SpriteRenderer` on its object. States, times and events are the
/// same without a window; poses are worked out only when drawn. Disabling it freezes the pose; switching its object off
/// and on starts it afresh. A parameter that the controller does not use is kept and ignored.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    AnimatorController* Controller() const { return _controller; }
    /// Swaps the drawing and the clips, keeping the parameters, and the state and its progress if there is one so
    /// named.
    void SetController(AnimatorController* controller);

    /// Enters the state at once, even if it is the current one. An unknown state is logged as an error.
    void Play(std::string_view state, float normalizedTime = 0);
    void Restart();
    bool HasState(std::string_view state) const;
    const std::string& StateName() const;
    /// The current clip's length in seconds.
    float StateLength() const;
    /// That state's length, or 0 if there is none.
    float ClipLength(std::string_view state) const;
    /// Whole loops plus the progress through the clip; past 1 once a clip has ended.
    float NormalizedTime() const;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return ToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Raised by the clips' "events" and the states' "onEnter" of that name: `animator.On("Begin").Subscribe(...)`.
    Event<>& On(std::string_view call);
    Event<const std::string&> StateEntered;

    /// For `Validate`: reports each of the states, or each of the event names, that the controller lacks.
    void RequireStates(Problems& problems, std::initializer_list<std::string_view> states) const;
    void RequireEvents(Problems& problems, std::initializer_list<std::string_view> calls) const;

    /// The pose of one piece of the drawing now, or of "root".
    PiecePose Sample(const std::string& piece) const;
    /// Moves every running animator on. The runtime calls it once a frame.
    static void AdvanceAll();

    float speed = 1;

protected:
    void Install() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds);
    void Enter(const AnimationState& state, float time);
    void RaiseEvents();
    void TakeTransition(bool atEnd);
    float Parameter(std::string_view name, float unset) const;
    void ShowController();

    AnimatorController* _controller = nullptr;
    const AnimationState* _state = nullptr;
    double _time = 0;
    /// Events up to this time have been raised.
    double _eventTime = -1;
    /// Counts state changes, so that `Advance` notices one made by an event handler.
    unsigned _entries = 0;
    bool _announced = false, _parametersChanged = true;
    std::vector<std::pair<std::string, float>> _parameters;
    std::list<std::pair<std::string, Event<>>> _calls;
};

}  // namespace engine
