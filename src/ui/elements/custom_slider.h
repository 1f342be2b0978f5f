#pragma once

#include "engine/ui/controls.h"

namespace game {

/// An integer slider whose track fills up to the value.
class CustomSliderInt : public engine::ui::SliderInt {
public:
    CustomSliderInt();

private:
    void Redraw() override;

    Element* _fill;
};

/// Shows the amount that a `CustomSlider` stands at.
class CustomSliderTextArea : public engine::ui::Element {
public:
    CustomSliderTextArea();
    void SetValue(int value);

private:
    engine::ui::Label* _label;
};

/// Chooses an amount: a header, the value, and a slider between two sides that step it by one.
/// A change of the value bubbles, so `OnChange` on it, or on any ancestor, hears of it.
class CustomSlider : public engine::ui::Element {
public:
    CustomSlider();

    void SetHeader(std::string_view header) { _headerText->SetText(header); }
    int MinValue() const { return _minValue; }
    void SetMinValue(int value);
    int MaxValue() const { return _maxValue; }
    /// Equal to the minimum, it disables the element and leaves the slider's range alone.
    void SetMaxValue(int value);
    int Value() const { return _slider->Value(); }
    void SetValue(int value);

    void ReadAttributes(engine::ui::Attributes& attributes) override;

private:
    engine::ui::Label* _headerText;
    CustomSliderTextArea* _textArea;
    engine::ui::Label* _minText;
    engine::ui::Label* _maxText;
    CustomSliderInt* _slider;
    int _minValue = 0;
    int _maxValue = 0;
};

}  // namespace game
