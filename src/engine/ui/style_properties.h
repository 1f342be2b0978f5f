#pragma once

#include "engine/ui/style.h"

namespace engine::ui {

/// Appends what `name: value` declares; a shorthand gives several. Throws UIError at an unknown name or a bad value.
void ParseDeclaration(std::string_view name, std::string_view value, std::vector<Declaration>& out);

/// The name by which a transition-end event reports the property; both axes of `translate` share one.
std::string_view PropertyName(Prop prop);

enum class Easing : std::uint8_t { Linear, Ease, EaseIn, EaseOut, EaseInOut, EaseOutBack };
float Eased(Easing easing, float t);

struct TransitionTiming {
    float duration = 0;
    float delay = 0;
    Easing easing = Easing::Ease;
};

/// How the style's `transition` list times a change of `prop`; null when the change is immediate.
const TransitionTiming* FindTransition(const ComputedStyle& style, Prop prop);

}  // namespace engine::ui
