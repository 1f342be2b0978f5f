/*
 * Reads clips, curves and transitions from JSON, checks them, and evaluates curves for
 * Animator::Sample. A controller links its transitions to its states by pointer once both are
 * read, so the map of states must not change afterwards.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include "engine/render/sprite.h"

namespace engine {

void Curve::Read(const Json& json) {
    for (const Json& key : json.Items()) {
        if (!key.IsArray()) {
            FromJson(key, _values.emplace_back());
            continue;
        }
        Vec2 point;
        FromJson(key, point);
        _times.push_back(point.x);
        _values.push_back(point.y);
    }
    // Plain keys add no time, so a mixture shows as fewer times than values. Equal neighbouring
    // times are accepted and make the value jump.
    if (!_times.empty() && (_times.size() != _values.size() || !std::ranges::is_sorted(_times))) {
        throw JsonError("keys must be all plain values, or all [seconds, value] in order");
    }
}

// Needs at least one value, or "last" wraps round; Animator::Sample checks IsEmpty first. Outside
// the keys the nearest end value holds.
float Curve::Evaluate(float time, float length, bool linear) const {
    const std::size_t last = _values.size() - 1;
    // Without times, three values over 2 s lie at 0, 1 and 2 s. A single value is answered before
    // this could divide by zero.
    const auto timeOf = [&](std::size_t key) { return _times.empty() ? length * key / last : _times[key]; };
    if (last == 0 || time <= timeOf(0)) return _values[0];
    for (std::size_t key = 1; key <= last; ++key) {
        if (time >= timeOf(key)) continue;
        const float t = InverseLerp(timeOf(key - 1), timeOf(key), time);
        // Unless the clip is linear, each step eases in and out: a t of 0.25 becomes 0.15625.
        return Lerp(_values[key - 1], _values[key], linear ? t : t * t * (3 - 2 * t));
    }
    return _values[last];
}

void AnimationTrack::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("rotation", rotation);
    fields("scaleX", scaleX);
    fields("scaleY", scaleY);
    fields("alpha", alpha);
}

void AnimationState::Call::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("call", call);
}

void AnimationState::Variant::Describe(Fields& fields) {
    fields("tracks", tracks);
}

void AnimationState::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("linear", linear);
    fields("speedBy", speedBy);
    fields("offsetBy", offsetBy);
    fields("variantBy", variantBy);
    fields("onEnter", onEnter);
    fields("tracks", tracks);
    fields("variants", variants);
    fields("events", events);
    fields.Check(length > 0, "a clip needs a length above 0");
    for (const Call& event : events)
        fields.Check(event.time >= 0 && event.time <= length, "an event lies outside its clip");
    // Animator::RaiseEvents follows this order, so it must go by time; events at the same time
    // stay as written.
    std::ranges::stable_sort(events, {}, &Call::time);
}

void AnimationTransition::Describe(Fields& fields) {
    fields.Required("from", from);
    fields.Required("to", to);
    fields("trigger", trigger);
    fields("atEnd", atEnd);
    OrderedMap<std::string, Json> conditions;
    fields("when", conditions);
    for (const auto& [name, value] : conditions) {
        // True becomes 1 and false 0, which is how Animator::SetBool stores them.
        when.emplace_back(name, static_cast<float>(value.IsBool() ? value.AsBool() : value.AsInt64()));
    }
}

void AnimatorController::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields.Required("states", states);
    fields("transitions", transitions);
    fields.Check(!states.empty(), "a controller needs a state");
    for (auto& [name, state] : states) state.name = name;
    for (AnimationTransition& transition : transitions) {
        transition.source = FindState(transition.from);
        transition.target = FindState(transition.to);
        // A null source means any state, so an unknown name has to be refused here or it would
        // match everywhere.
        if (!transition.target || (!transition.source && transition.from != "*")) {
            throw JsonError(
                fmt::format("the transition from {} to {} names an unknown state", transition.from, transition.to));
        }
    }
}

}  // namespace engine
