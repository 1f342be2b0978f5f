#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// The cascade: matches rules to elements, computes their styles and runs their transitions.
class Styler {
public:
    /// Restyles what has changed in the displayed part of the tree under `root`.
    static void ResolveTree(Element& root);
    /// Restyles the element and its ancestors, displayed or not.
    static void ResolvePath(Element& element);
    /// Restyles the element and all within it, and skips to the end of their transitions without events.
    static void SettleNow(Element& element);
    /// Moves the element's transitions on; false when none is left.
    static bool Advance(Element& element, float seconds);

private:
    static void ResolveSelf(Element& element);
    static void Rematch(Element& element);
    static bool Matches(const StyleRule& rule, std::size_t step, const Element& element);
    static void Recompute(Element& element);
    static void Assign(Element& element, Prop prop, StyleValue value);
};

}  // namespace engine::ui
