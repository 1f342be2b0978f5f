/*
 * Runs each animator's state machine and works out poses from its clock. AdvanceAll calls Advance
 * for the enabled animators: it tries transitions if a parameter changed, announces a newly
 * entered state, moves the time, raises the events passed and tries transitions again when the
 * clip ends. Handlers run in the middle of this and may change the state through Enter or
 * SetController. Both raise _entries, which is compared after handlers have run, before the
 * current state is used again.
 */
#include "engine/animation/animator.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

/// The enabled animators. One that leaves is blanked, since that can happen while they are being advanced.
std::vector<Animator*> running;

}  // namespace

void Animator::Describe(Fields& fields) {
    AnimatorController* controller = nullptr;
    fields("controller", controller);
    fields("speed", speed);
    SetController(controller);
}

void Animator::Install() {
    ShowController();
}

void Animator::OnEnable() {
    running.push_back(this);
}

// Blanks the slot rather than erasing it, because AdvanceAll may be looping over the list. If the
// object is still active, only this component was disabled, so state and parameters stay.
void Animator::OnDisable() {
    std::ranges::replace(running, this, nullptr);
    if (GetObject().IsActive() || !_controller) return;
    _parameters.clear();
    Enter(_controller->states.begin()->second, 0);
}

void Animator::SetController(AnimatorController* controller) {
    if (std::exchange(_controller, controller) == controller) return;
    const AnimationState* same = controller && _state ? controller->FindState(_state->name) : nullptr;
    if (same) {
        // Scales the time to the new clip: 0.5 s into a 1 s clip becomes 1 s in a 2 s one. This
        // has to come before _state changes, since NormalizedTime divides by the old length.
        // Moving _eventTime along keeps events already passed from being raised again.
        _eventTime = _time = NormalizedTime() * same->length;
        _state = same;
        _parametersChanged = true;
        ++_entries;
    } else if (controller) {
        Enter(controller->states.begin()->second, 0);
    } else {
        _state = nullptr;
        ++_entries;
    }
    ShowController();
}

void Animator::ShowController() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return;
    renderer->_animator = this;
    if (_controller && _controller->sprite) renderer->sprite = _controller->sprite;
}

void Animator::Enter(const AnimationState& state, float time) {
    _state = &state;
    _time = time;
    // RaiseEvents skips events at or before this time, so -1 lets one at 0 be raised, while
    // entering at 0.5 skips one at 0.5.
    _eventTime = time > 0 ? time : -1;
    _announced = false;
    _parametersChanged = true;
    ++_entries;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const AnimationState* found = _controller ? _controller->FindState(state) : nullptr) {
        Enter(*found, normalizedTime * found->length);
    } else if (_controller) {
        Log::Error(fmt::format("{} has no animation state \"{}\"", _controller->Path(), state));
    }
}

void Animator::Restart() {
    if (_state) Enter(*_state, 0);
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->FindState(state);
}

const std::string& Animator::StateName() const {
    static const std::string none;
    return _state ? _state->name : none;
}

float Animator::StateLength() const {
    return _state ? _state->length : 0;
}

float Animator::ClipLength(std::string_view state) const {
    return HasState(state) ? _controller->FindState(state)->length : 0;
}

float Animator::NormalizedTime() const {
    return _state ? static_cast<float>(_time / _state->length) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& [key, held] : _parameters) {
        if (key != name) continue;
        _parametersChanged |= std::exchange(held, value) != value;
        return;
    }
    _parameters.emplace_back(name, value);
    _parametersChanged = true;
}

float Animator::GetFloat(std::string_view name) const {
    return Parameter(name, 0);
}

float Animator::Parameter(std::string_view name, float unset) const {
    for (const auto& [key, value] : _parameters) {
        if (key == name) return value;
    }
    return unset;
}

Event<>& Animator::On(std::string_view call) {
    for (auto& [name, event] : _calls) {
        if (name == call) return event;
    }
    // A list keeps its elements in place, so references handed out earlier survive this addition.
    return _calls.emplace_back(call, Event<>()).second;
}

void Animator::RequireStates(Problems& problems, std::initializer_list<std::string_view> states) const {
    for (const std::string_view state : states) {
        if (!HasState(state)) problems.Add(fmt::format("its animator lacks the state \"{}\"", state));
    }
}

void Animator::RequireEvents(Problems& problems, std::initializer_list<std::string_view> calls) const {
    for (const std::string_view call : calls) {
        const auto raises = [call](const auto& entry) {
            return entry.second.onEnter == call ||
                   std::ranges::count(entry.second.events, call, &AnimationState::Call::call);
        };
        if (!_controller || std::ranges::none_of(_controller->states, raises)) {
            problems.Add(fmt::format("no clip of its animator calls \"{}\"", call));
        }
    }
}

void Animator::AdvanceAll() {
    // A handler may enable another animator, which can move the vector's storage; an index
    // survives that, and the fixed count leaves newcomers for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i] && running[i]->_state) running[i]->Advance(Time::Delta());
    }
    std::erase(running, nullptr);
}

void Animator::Advance(float seconds) {
    // A clip that finished earlier still counts as ended, so an atEnd transition can be taken when
    // its condition comes true later.
    if (_parametersChanged) TakeTransition(!_state->loop && _time >= _state->length);

    // A handler may change the state, which ends this step: the new state starts with the next frame.
    const unsigned entry = _entries;
    const AnimationState& state = *_state;
    if (!std::exchange(_announced, true)) {
        if (!state.onEnter.empty()) On(state.onEnter).Raise();
        StateEntered.Raise(state.name);
        if (entry != _entries) return;
    }

    const double before = _time;
    // An unset speedBy parameter counts as 1, not 0 as in GetFloat. A negative product holds the
    // clip still instead of reversing it.
    _time += seconds * std::max(0.f, speed * (state.speedBy.empty() ? 1 : Parameter(state.speedBy, 1)));
    if (!state.events.empty()) RaiseEvents();
    if (entry != _entries) return;

    // True only on the step that crosses the end: in a 2 s loop, going from 1.9 to 2.1 takes the
    // count of loops from 0 to 1.
    const bool ended = state.loop ? std::floor(_time / state.length) > std::floor(before / state.length)
                                  : before < state.length && _time >= state.length;
    if (ended) TakeTransition(true);
}

void Animator::RaiseEvents() {
    const unsigned entry = _entries;
    const AnimationState& state = *_state;
    // The window runs from just after "from" up to and including "to". In a 1 s loop going from
    // 0.9 to 1.3, an event at 0.2 is skipped in the cycle starting at 0 and raised in the next, at
    // 1.2.
    const double from = std::exchange(_eventTime, _time), to = _time;
    double cycleStart = state.loop ? std::max(0.0, std::floor(from / state.length)) * state.length : 0;
    do {
        for (const auto& event : state.events) {
            if (cycleStart + event.time <= from || cycleStart + event.time > to) continue;
            On(event.call).Raise();
            if (entry != _entries) return;
        }
        cycleStart += state.length;
    } while (state.loop && cycleStart <= to);
}

void Animator::TakeTransition(bool atEnd) {
    // Cleared before the search, because ResetTrigger and Enter set it again, so that the new
    // state's own transitions get looked at.
    _parametersChanged = false;
    for (const AnimationTransition& transition : _controller->transitions) {
        // A trigger may restart the state that it leads to; a condition would do so for ever.
        const bool applies = transition.source ? transition.source == _state
                                               : transition.target != _state || !transition.trigger.empty();
        if (!applies || (transition.atEnd && !atEnd)) continue;
        if (!transition.trigger.empty() && !GetBool(transition.trigger)) continue;
        // A parameter never set reads as 0 and so meets a condition of false. If a condition
        // fails, the trigger stays set; the first transition that passes every test wins.
        if (!std::ranges::all_of(transition.when, [this](const auto& c) { return GetFloat(c.first) == c.second; }))
            continue;
        if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
        return Enter(*transition.target, 0);
    }
}

PiecePose Animator::Sample(const std::string& piece) const {
    PiecePose pose;
    if (!_state) return pose;
    const AnimationState& state = *_state;
    const auto* variant = state.variantBy.empty() ? nullptr : state.variants.Find(GetInteger(state.variantBy));
    const AnimationTrack* track = variant ? variant->tracks.Find(piece) : nullptr;
    if (!track) track = state.tracks.Find(piece);
    if (!track) return pose;

    // The offset is a fraction of the clip: 0.25 in a 2 s clip shows the pose 0.5 s ahead. Events
    // keep to the unshifted time.
    const double shifted = _time + (state.offsetBy.empty() ? 0 : GetFloat(state.offsetBy) * state.length);
    const auto time = static_cast<float>(state.loop ? std::fmod(shifted, state.length) : shifted);
    const auto valueOf = [&](const Curve& curve, float rest) {
        return curve.IsEmpty() ? rest : curve.Evaluate(time, state.length, state.linear);
    };
    pose.offset = {valueOf(track->x, 0), valueOf(track->y, 0)};
    pose.scale = {valueOf(track->scaleX, 1), valueOf(track->scaleY, 1)};
    pose.rotation = valueOf(track->rotation, 0);
    if (!track->alpha.IsEmpty()) pose.alpha = valueOf(track->alpha, 1);
    return pose;
}

}  // namespace engine
