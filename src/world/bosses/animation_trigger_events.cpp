/*
 * Subscribes to named animator events on waking and forwards them, either to the boss as a
 * `FlowAnimate` value or to a listed scene event.
 */
#include "world/bosses/animation_trigger_events.h"

#include "engine/animation/animator.h"
#include "world/bosses/boss_base.h"

namespace game {

void AnimationTriggerEvents::Describe(engine::Fields& fields) {
    fields("events", _events);
    fields.Required("bossBase", _bossBase);
}

void AnimationTriggerEvents::Awake() {
    auto& animator = RequireComponent<engine::Animator>();
    animator.On("Begin").Subscribe(this, [this] { CallTestEnum(FlowAnimate::Begin); });
    animator.On("End").Subscribe(this, [this] { CallTestEnum(FlowAnimate::End); });
    animator.On("SpecAct1").Subscribe(this, [this] { CallTestEnum(FlowAnimate::SpecAct1); });
    // An event's number is its place in the list, so reordering the list changes what an animation
    // raises. The index is captured by value because the loop variable is gone when the event
    // fires.
    for (std::size_t index = 0; index < _events.size(); ++index) {
        animator.On("Event" + std::to_string(index)).Subscribe(this, [this, index] { CallEventByIndex(index); });
    }
}

void AnimationTriggerEvents::CallEventByIndex(std::size_t index) const {
    // Callers outside this class may pass an index past the end, which is ignored.
    if (index < _events.size()) _events[index].Raise();
}

void AnimationTriggerEvents::CallTestEnum(FlowAnimate flowAnimate) const {
    _bossBase->TriggerFromAnimate(flowAnimate);
}

}  // namespace game
