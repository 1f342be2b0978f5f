/*
 * Turns the drag of one pointer into a two-axis input, and mirrors it with a knob and four focus
 * marks. A press on the ring fixes the starting point, moves over the touch area set the
 * deflection, and a release or leaving the area returns it to zero. The first instance outlives
 * scene changes, and later ones destroy themselves before they register any handlers.
 */
#include "hero/controls/joystick_controller.h"

#include "engine/ui/ui_document.h"

namespace game {

using engine::Vec2;
using engine::ui::PointerEvent;

namespace {
/// How far the knob moves at full deflection.
constexpr float KnobTravel = 150;
}  // namespace

void JoystickController::Describe(engine::Fields& fields) {
    fields.Required("joystick", joystick);
    fields("sensitivity", sensitivity);
    // OnPointerMove divides by it.
    fields.Check(sensitivity > 0, "sensitivity must be above 0");
}

void JoystickController::Awake() {
    if (Instance) return GetObject().Destroy();
    Instance = this;
    GetObject().KeepAcrossScenes();

    engine::ui::Element* area = joystick->Root()->Require("JoystickTouchArea");
    engine::ui::Element* ring = joystick->Root()->Require("JoystickOuterBorder");
    _joystickKnob = ring->Require("JoystickKnob");
    _focusTop = ring->Require("focus-top");
    _focusBottom = ring->Require("focus-bottom");
    _focusRight = ring->Require("focus-right");
    _focusLeft = ring->Require("focus-left");
    Deflect({});

    ring->OnPointerDown(this, &JoystickController::OnPointerDown);
    area->OnPointerMove(this, &JoystickController::OnPointerMove);
    area->OnPointerUp(this, &JoystickController::OnPointerEnd);
    area->OnPointerLeave(this, &JoystickController::OnPointerEnd);
}

void JoystickController::OnPointerDown(PointerEvent& event) {
    // A second press is ignored while one is held, so it can't shift the starting point.
    if (activePointerId) return;
    activePointerId = event.button;
    _startPos = event.position;
}

void JoystickController::OnPointerMove(PointerEvent& event) {
    if (activePointerId != event.button) return;
    // Panel y grows downwards while the input's y grows upwards, hence the swapped subtraction.
    const Vec2 offset{event.position.x - _startPos.x, _startPos.y - event.position.y};
    const bool proportional = std::abs(offset.x) < sensitivity && std::abs(offset.y) < sensitivity;
    // With a sensitivity of 50, an offset of (30, 0) gives (0.6, 0). An offset of (60, 80) is past
    // the limit, so only its direction counts: (0.6, 0.8).
    Deflect(proportional ? offset / sensitivity : offset.Normalized());
}

void JoystickController::OnPointerEnd(PointerEvent& event) {
    if (activePointerId != event.button) return;
    activePointerId.reset();
    Deflect({});
}

void JoystickController::Deflect(Vec2 input) {
    _input = input;
    _joystickKnob->SetTranslate(Vec2{input.x, -input.y} * KnobTravel);
    _focusRight->SetDisplay(input.x > 0.05f);
    _focusLeft->SetDisplay(input.x < -0.05f);
    // The vertical marks need a far stronger push than the horizontal ones: (0.3, 0.3) lights only
    // the right one.
    _focusTop->SetDisplay(input.y > 0.5f);
    _focusBottom->SetDisplay(input.y < -0.5f);
}

}  // namespace game
