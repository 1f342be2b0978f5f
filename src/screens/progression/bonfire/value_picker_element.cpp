/*
 * Turns a row of elements into a stepped picker, where a click raises the step's value and then
 * moves the selection. SetValue also serves outside callers and raises no event.
 */
#include "screens/progression/bonfire/value_picker_element.h"

#include <fmt/format.h>

namespace game {

ValuePickerElement::ValuePickerElement(engine::ui::Element& element) : _selectionElement(element.Require("selection")) {
    const auto& values = element.Require("values")->Children();
    _length = static_cast<int>(values.size());
    for (int i = 0; i < _length; ++i) {
        // Both ends are included: five children give 0, 0.25, 0.5, 0.75 and 1.
        const float value = static_cast<float>(i) / static_cast<float>(_length - 1);
        values[i]->OnClick(this, [this, value] {
            OnValuePicked.Raise(value);
            SetValue(value);
        });
    }
}

void ValuePickerElement::SetValue(float value) {
    // With five children, 0.5 gives floor(4 * 0.5) = 2 and so "vp2-5". A value between two steps
    // takes the lower one.
    std::string wanted = fmt::format("vp{}-{}", engine::FloorToInt(static_cast<float>(_length - 1) * value), _length);
    if (wanted == _currentClass) return;
    _selectionElement->RemoveClass(_currentClass);
    _selectionElement->AddClass(wanted);
    _currentClass = std::move(wanted);
}

}  // namespace game
