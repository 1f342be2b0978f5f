#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/published.h"

namespace engine {

class Canvas;

/// One thing that the player did. Positions are screen pixels from the lower left.
struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, Text };

    Kind kind = Kind::PointerMove;
    Vec2 position;
    /// 0 is the finger, or the left button.
    int button = 0;
    /// Notches, positive away from the player.
    float wheel = 0;
    /// What was typed, or the key's name: "Backspace", "Delete", "Left", "Right", "Home", "End", "Return", "Tab",
    /// "Escape", "A", "F1"...
    std::string text;
    bool control = false;
    /// When it happened, in seconds on its source's clock, which runs on while frames are slow; a press and its release
    /// come from the same source. Negative: when it was queued, by the frame's real time.
    double time = -1;
};

/// What lies over the world: the interface. The runtime updates it after `LateUpdate` and draws it last.
class IOverlay : public Published<IOverlay> {
public:
    virtual ~IOverlay() = default;
    virtual void Update() = 0;
    virtual void Draw(Canvas& canvas) = 0;
    /// Called after the input actions have seen the event, so that they test against the interface as the player saw
    /// it.
    virtual void HandleInput(const InputEvent& event) = 0;
};

/// The pointer and the keys. Events are queued and handed out at the start of the next frame.
class Input : public Published<Input> {
public:
    static Vec2 PointerPosition() { return Instance->_position; }
    static bool IsPressed() { return Instance->_pressed; }
    /// When the event being handed out, or else the last one, happened.
    static double EventTime() { return Instance->_eventTime; }

    Event<const InputEvent&> Received;

    void Queue(InputEvent event);
    void Dispatch();

private:
    std::vector<InputEvent> _queue;
    Vec2 _position;
    bool _pressed = false;
    double _eventTime = 0;
};

/// A named input with its binding: "press", "position", or a key's name. It is silent until enabled.
class InputAction : public Object {
public:
    void Describe(Fields& fields);

    void Enable();
    void Disable();
    bool IsPressed() const { return _enabled && Input::IsPressed(); }
    Vec2 ReadPosition() const { return Input::PointerPosition(); }
    /// When the input that raised the present event happened, as `InputEvent::time` has it.
    double ReadTime() const { return Input::EventTime(); }

    /// A press starts and is cancelled; a key only starts. `Performed` follows `Started`, and every move of a position.
    Event<> Started, Performed, Canceled;

private:
    void Handle(const InputEvent& event);

    std::string _binding;
    bool _enabled = false;
};

/// The game's input actions, by map and name.
class InputActionAsset : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Throws for an unknown one.
    InputAction& FindAction(const std::string& map, const std::string& name) { return _maps.At(map).At(name); }

private:
    OrderedMap<std::string, OrderedMap<std::string, InputAction>> _maps;
};

}  // namespace engine
