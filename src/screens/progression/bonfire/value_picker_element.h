#pragma once

#include "engine/ui/ui.h"

namespace game {

/// Picks a value from 0 to 1 in even steps, one for each child of "values". The style sheet places the "selection" by
/// its class "vp{step}-{steps}".
class ValuePickerElement : public engine::Object {
public:
    explicit ValuePickerElement(engine::ui::Element& element);

    /// Raised for the player's taps only.
    engine::Event<float> OnValuePicked;

    void SetValue(float value);

private:
    engine::ui::Element* _selectionElement;
    std::string _currentClass;
    int _length;
};

}  // namespace game
