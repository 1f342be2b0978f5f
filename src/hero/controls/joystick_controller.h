#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine::ui {
class Element;
class UIDocument;
struct PointerEvent;
}  // namespace engine::ui

namespace game {

/// A thumb-stick that follows one finger. The hero moves by taps, so its layout keeps it hidden.
class JoystickController : public engine::Component {
public:
    static inline engine::Handle<JoystickController> Instance;

    void Describe(engine::Fields& fields) override;
    /// x to the right and y upwards, each from -1 to 1.
    engine::Vec2 Input() const { return _input; }

private:
    void Awake() override;
    void OnPointerDown(engine::ui::PointerEvent& event);
    void OnPointerMove(engine::ui::PointerEvent& event);
    void OnPointerEnd(engine::ui::PointerEvent& event);
    void Deflect(engine::Vec2 input);

    engine::Handle<engine::ui::UIDocument> joystick;
    /// The finger's distance, in panel units, that gives full deflection.
    float sensitivity = 50;
    engine::ui::Element* _joystickKnob = nullptr;
    engine::ui::Element *_focusTop = nullptr, *_focusBottom = nullptr, *_focusRight = nullptr, *_focusLeft = nullptr;
    std::optional<int> activePointerId;
    engine::Vec2 _startPos, _input;
};

}  // namespace game
