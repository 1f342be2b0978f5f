/*
 * Builds the small controls from styled parts and keeps those parts in step with the values.
 * Clicks and drags on Toggle, RadioGroup and SliderInt end in the same SetValue that code calls,
 * and so do values read from a layout, which therefore raise events when they differ from the
 * present value. ProgressBar only displays and raises nothing.
 */
#include "engine/ui/controls.h"

#include "engine/ui/graphics.h"
#include "engine/ui/panel.h"
#include "engine/ui/style_values.h"

namespace engine::ui {

Button::Button(std::string_view text, std::string_view classes) : Element(classes) {
    SetBaseType("Button");
    if (!text.empty()) SetText(text);
}

void Button::SetText(std::string_view text) {
    // The label is made on first use and afterwards only hidden when its text is empty, so a
    // button that never had text has no label part.
    if (!_label) _label = AddPart<Label>("", "button__label");
    _label->SetText(text);
    _label->SetDisplay(!text.empty());
}

void Button::ReadAttributes(Attributes& attributes) {
    // Parts are appended in order, so the icon comes before a label that the text attribute
    // creates.
    if (const Sprite* icon = attributes.Image("icon")) AddPart<Image>(icon, "icon button__icon");
    if (const auto text = attributes.Text("text")) SetText(*text);
}

Toggle::Toggle() : _label(AddPart<Label>("", "toggle__label")) {
    SetBaseType("Toggle");
    AddPart("toggle__track")->Add("toggle__knob");
    OnClick(this, [this] { SetValue(!Value()); });
}

void Toggle::SetValue(bool value) {
    if (value == Value()) return;
    // The checked state is itself the stored value, so it must change before the handlers run and
    // read Value().
    SetState(State::Checked, value);
    Changed.Raise(value);
    RaiseChange();
}

void Toggle::ReadAttributes(Attributes& attributes) {
    _label->SetText(attributes.Text("text").value_or(""));
    SetValue(attributes.Bool("value").value_or(false));
}

RadioGroup::RadioGroup() {
    SetBaseType("RadioGroup");
}

void RadioGroup::SetChoices(const std::vector<std::string>& choices) {
    // Old choices go, but the selected index stays and is marked again among the new ones.
    Clear();
    for (int index = 0; index < std::ssize(choices); ++index) {
        Element* choice = Add("radio");
        choice->Add("radio__mark")->Add("radio__dot");
        choice->Add<Label>(choices[index]);
        choice->OnClick(this, [this, index] { SetValue(index); });
    }
    MarkChoice();
}

void RadioGroup::SetValue(int value) {
    if (std::exchange(_value, value) == value) return;
    MarkChoice();
    Changed.Raise(value);
    RaiseChange();
}

void RadioGroup::MarkChoice() {
    int index = 0;
    // An index without a child, such as -1, leaves every choice unmarked.
    for (const Ref<>& choice : Children()) choice->SetState(State::Checked, index++ == _value);
}

void RadioGroup::ReadAttributes(Attributes& attributes) {
    const std::string list = attributes.Text("choices").value_or("");
    const auto choices = SplitList(list, ',');
    SetChoices({choices.begin(), choices.end()});
    SetValue(attributes.Int("value").value_or(-1));
}

SliderInt::SliderInt() {
    SetBaseType("SliderInt");
    Element* body = AddPart("slider__body");
    _track = body->Add("slider__track");
    _knob = body->Add("slider__knob");
    // A derived class's Redraw cannot run from here, as that part of the object does not exist
    // yet. The knob must already be made.
    SliderInt::Redraw();
    OnPointerDown(this, [this](PointerEvent& event) {
        if (event.button != 0) return;
        event.StopPropagation();
        // Capturing keeps the drag going when the pointer leaves the slider.
        CapturePointer();
        _dragging = true;
        DragTo(event.position);
    });
    OnPointerMove(this, [this](PointerEvent& event) {
        // Ends the drag on the next move if the pointer is no longer pressed, even when no release
        // arrived here.
        _dragging = _dragging && IsPointerPressed();
        if (_dragging) DragTo(event.position);
    });
    OnPointerUp(this, [this] { _dragging = false; });
}

void SliderInt::DragTo(Vec2 position) {
    const Rect track = _track->WorldRect();
    if (track.width <= 0) return;
    const double fraction = std::clamp((position.x - track.x) / track.width, 0.0f, 1.0f);
    // With ends 0 and 10, a pointer at 0.375 of the track gives 3.75 and so 4; with ends 10 and 0
    // it gives 6.25 and so 6. Doubles keep the difference of two distant ends from overflowing an
    // int.
    SetValue(static_cast<int>(std::llround(_low + fraction * (double(_high) - _low))));
}

void SliderInt::SetRange(int low, int high) {
    _low = low;
    _high = high;
    // Setting the old value again clamps it to the new ends, which can raise a change.
    SetValue(_value);
}

void SliderInt::SetValue(int value) {
    value = std::clamp(value, std::min(_low, _high), std::max(_low, _high));
    const bool changed = std::exchange(_value, value) != value;
    // Comes before the early return because the range may have changed while the value did not.
    Redraw();
    if (!changed) return;
    Changed.Raise(value);
    RaiseChange();
}

float SliderInt::Fraction() const {
    // Equal ends would divide by zero. With low 10 and high 0, value 4 gives -6 / -10 = 0.6.
    return _high == _low ? 0 : static_cast<float>((double(_value) - _low) / (double(_high) - _low));
}

void SliderInt::Redraw() {
    _knob->SetStyle(Prop::Left, Percent(Fraction() * 100));
}

void SliderInt::ReadAttributes(Attributes& attributes) {
    // The range goes first: with high 100 and value 50, the default range would cut the value to
    // 10.
    SetRange(attributes.Int("low").value_or(_low), attributes.Int("high").value_or(_high));
    SetValue(attributes.Int("value").value_or(_value));
}

ProgressBar::ProgressBar(std::string_view classes)
    : Element(classes), _fill(AddPart("bar__fill")), _title(AddPart<Label>("", "bar__title")) {
    SetBaseType("ProgressBar");
    SetValue(0);
}

void ProgressBar::SetValue(float value) {
    // The value is kept unclamped and only the fill is limited: 150 of 100 shows full, and raising
    // the high value to 200 then shows 75 percent.
    _value = value;
    _fill->SetWidthPercent(_high > 0 ? std::clamp(value / _high, 0.0f, 1.0f) * 100 : 0);
}

void ProgressBar::SetHigh(float high) {
    _high = high;
    SetValue(_value);
}

void ProgressBar::ReadAttributes(Attributes& attributes) {
    SetHigh(attributes.Float("high").value_or(_high));
    SetValue(attributes.Float("value").value_or(0));
    SetTitle(attributes.Text("title").value_or(""));
}

}  // namespace engine::ui
