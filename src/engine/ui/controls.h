#pragma once

#include "engine/ui/label.h"

// The small controls. Each raises its own `Changed`, then a bubbling change event, when its value becomes another.
namespace engine::ui {

/// A themed box to click, holding an optional icon, then an optional label, then any children.
class Button : public Element {
public:
    explicit Button(std::string_view text = {}, std::string_view classes = {});

    void SetText(std::string_view text);
    std::string Text() const { return _label ? _label->Text() : std::string(); }
    void ReadAttributes(Attributes& attributes) override;

private:
    Handle<Label> _label;
};

/// A labelled switch; `:checked` while on.
class Toggle : public Element {
public:
    Toggle();

    Event<bool> Changed;

    bool Value() const { return HasState(State::Checked); }
    void SetValue(bool value);
    void ReadAttributes(Attributes& attributes) override;

private:
    Label* _label;
};

/// A choice among texts. The value is the chosen index, or -1.
class RadioGroup : public Element {
public:
    RadioGroup();

    Event<int> Changed;

    void SetChoices(const std::vector<std::string>& choices);
    int Value() const { return _value; }
    void SetValue(int value);
    void ReadAttributes(Attributes& attributes) override;

private:
    void MarkChoice();

    int _value = -1;
};

/// A knob on a track. The value stays between the two ends, of which either may be the greater.
class SliderInt : public Element {
public:
    SliderInt();

    Event<int> Changed;

    int Low() const { return _low; }
    int High() const { return _high; }
    int Value() const { return _value; }
    void SetLow(int low) { SetRange(low, _high); }
    void SetHigh(int high) { SetRange(_low, high); }
    void SetRange(int low, int high);
    void SetValue(int value);
    /// How far the value is from low to high, in 0 to 1.
    float Fraction() const;
    Element* Track() const { return _track; }
    void ReadAttributes(Attributes& attributes) override;

protected:
    /// Called whenever the value or the range has been set.
    virtual void Redraw();

private:
    void DragTo(Vec2 position);

    Element* _track;
    Element* _knob;
    int _low = 0;
    int _high = 10;
    int _value = 0;
    bool _dragging = false;
};

/// A bar that is filled from 0 to its high value (100 unless set), under a title.
class ProgressBar : public Element {
public:
    explicit ProgressBar(std::string_view classes = {});

    float Value() const { return _value; }
    void SetValue(float value);
    void SetHigh(float high);
    void SetTitle(std::string_view title) { _title->SetText(title); }
    void ReadAttributes(Attributes& attributes) override;

private:
    Element* _fill;
    Label* _title;
    float _value = 0;
    float _high = 100;
};

}  // namespace engine::ui
