#pragma once

#include <string_view>

#include "engine/core/maths.h"

namespace engine::ui {

class Element;

/// An event that goes to its target and then to each ancestor.
struct BubblingEvent {
    Element* target = nullptr;
    Element* current = nullptr;  ///< The element whose handler is running.
    bool stopped = false;

    /// The element's other handlers still run; its ancestors' do not.
    void StopPropagation() { stopped = true; }
};

/// Enter and Leave do not bubble.
enum class PointerAction { Down, Up, Move, Click, Enter, Leave, Wheel, Count };

struct PointerEvent : BubblingEvent {
    Vec2 position;    ///< In panel units, y down.
    int button = 0;   ///< 0 is the finger, or the left button.
    float wheel = 0;  ///< Notches, positive away from the player.
};

/// The value of the control in `target` has changed.
struct ChangeEvent : BubblingEvent {};

/// The keys that edit the focused text field.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

}  // namespace engine::ui
