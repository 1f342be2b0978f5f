/*
 * Collects input events and, on Dispatch, updates the pointer state before passing each event to
 * the subscribed actions and then to the overlay. Actions compare events with their binding and
 * raise their own events.
 */
#include "engine/input/input.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace engine {

void Input::Queue(InputEvent event) {
    if (event.time < 0) event.time = Time::UnscaledNow();
    _queue.push_back(std::move(event));
}

void Input::Dispatch() {
    if (_queue.empty()) return;
    // The queue is emptied first, so an event queued by a handler waits for the next Dispatch
    // instead of disturbing this loop.
    for (const InputEvent& event : std::exchange(_queue, {})) {
        using enum InputEvent::Kind;
        _eventTime = event.time;
        // Key and text events carry no pointer position; taking theirs would move the pointer to
        // the default.
        if (event.kind != KeyDown && event.kind != Text) _position = event.position;
        if (event.button == 0 && (event.kind == PointerDown || event.kind == PointerUp))
            _pressed = event.kind == PointerDown;
        Received.Raise(event);
        if (IOverlay::Instance) Guarded([&] { IOverlay::Instance->HandleInput(event); });
    }
}

void InputAction::Describe(Fields& fields) {
    fields.Required("binding", _binding);
}

void InputAction::Enable() {
    // The exchange makes a repeated Enable harmless: it subscribes only once.
    if (!std::exchange(_enabled, true)) Input::Instance->Received.Subscribe(this, &InputAction::Handle);
}

void InputAction::Disable() {
    _enabled = false;
    Input::Instance->Received.Unsubscribe(this);
}

void InputAction::Handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    const bool isPress = _binding == "press" && event.button == 0;
    if ((isPress && event.kind == PointerDown) || (event.kind == KeyDown && event.text == _binding)) {
        Started.Raise();
        Performed.Raise();
    } else if (isPress && event.kind == PointerUp) {
        Canceled.Raise();
    } else if (_binding == "position" && (event.kind == PointerMove || event.kind == PointerDown)) {
        // A PointerDown also sets the position, so it counts as a move.
        Performed.Raise();
    }
}

void InputActionAsset::Describe(Fields& fields) {
    fields.Required("maps", _maps);
}

}  // namespace engine
