/*
 * Builds the amount chooser in code: a header, the value as text, and a slider between two
 * clickable sides. The slider holds the value, and the text follows it through the `Changed`
 * event. `CustomSlider` keeps its own copy of both limits, since a maximum equal to the minimum is
 * recorded without being passed to the slider.
 */
#include "ui/elements/custom_slider.h"

#include "foundation/util/string_extensions.h"

namespace game {

using engine::ui::Label;
using StringExtensions::ToReadableFormat;

CustomSliderInt::CustomSliderInt() : _fill(Track()->Add("custom-slider-int__fill")->SetName("custom-fill-area")) {
    // The base constructor cannot reach this override, because the derived part does not exist
    // yet, so the fill gets its first width here.
    CustomSliderInt::Redraw();
}

void CustomSliderInt::Redraw() {
    SliderInt::Redraw();
    // A fraction of 0.25 gives a width of 25 percent.
    _fill->SetWidthPercent(Fraction() * 100);
}

CustomSliderTextArea::CustomSliderTextArea() : Element("custom-slider__text-area"), _label(Add<Label>()) {}

void CustomSliderTextArea::SetValue(int value) {
    _label->SetText(ToReadableFormat(value));
}

CustomSlider::CustomSlider() : Element("custom-slider") {
    AddStyleSheet("Styles/CustomSlider");
    _headerText = Add<Label>("", "custom-slider__header");
    _headerText->SetName("custom-slider-header");
    _textArea = Add<CustomSliderTextArea>();
    _textArea->SetName("custom-slider-text-area");
    Element* container = Add("custom-slider__container")->SetName("custom-slider-container");

    Element* left = container->Add("custom-slider__side custom-slider__side-left")->SetName("left");
    left->Add("custom-slider__side-icon")->SetName("icon");
    _minText = left->Add<Label>(ToReadableFormat(0));
    _slider = container->Add<CustomSliderInt>();
    _slider->SetName("custom-sliderInt")->AddClass("custom-slider__slider");
    Element* right = container->Add("custom-slider__side custom-slider__side-right")->SetName("right");
    _maxText = right->Add<Label>(ToReadableFormat(0));
    right->Add("custom-slider__side-icon")->SetName("icon");

    _slider->Changed.Subscribe(_textArea, &CustomSliderTextArea::SetValue);
    // The sides step by one and stop at the slider's limits, so a click at the lowest or highest
    // value changes nothing.
    left->OnClick(this, [this] {
        if (Value() > _slider->Low()) SetValue(Value() - 1);
    });
    right->OnClick(this, [this] {
        if (Value() < _slider->High()) SetValue(Value() + 1);
    });
    // Nothing has changed yet to raise `Changed`, so the first text is written by hand.
    _textArea->SetValue(Value());
}

void CustomSlider::ReadAttributes(engine::ui::Attributes& attributes) {
    SetHeader(attributes.Text("Header").value_or(""));
    // The minimum goes first because `SetMaxValue` compares the new maximum with it.
    if (const auto value = attributes.Int("MinValue")) SetMinValue(*value);
    if (const auto value = attributes.Int("MaxValue")) SetMaxValue(*value);
}

void CustomSlider::SetMinValue(int value) {
    _minValue = value;
    _slider->SetLow(value);
    _minText->SetText(ToReadableFormat(value));
}

void CustomSlider::SetMaxValue(int value) {
    _maxValue = value;
    // With a minimum of 0, a maximum of 0 disables the whole element and stops here, so the
    // slider's upper limit and its text stay as they were. A later maximum of 5 enables it again.
    SetEnabled(value != _minValue);
    if (value == _minValue) return;
    _slider->SetHigh(value);
    _maxText->SetText(ToReadableFormat(value));
    // Separate from the check above: a range from -5 to 0 enables the element but disables the
    // slider in it.
    _slider->SetEnabled(value > 0);
}

void CustomSlider::SetValue(int value) {
    _slider->SetValue(value);
    // Shows the value read back from the slider rather than the argument, so the text agrees with
    // what the slider holds.
    _textArea->SetValue(Value());
}

}  // namespace game
