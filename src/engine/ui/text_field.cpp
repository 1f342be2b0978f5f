/*
 * Edits one line of text and shows the caret, the placeholder or the masking dots. Typing, editing
 * keys and `SetValue` change the text through `Replace`, which moves the caret, redraws the label
 * and raises the events. `Focus` starts the ticking, and `Tick` then scrolls the label and blinks
 * the caret until the focus is gone. Positions are byte offsets into `_value` and must lie between
 * whole characters.
 */
#include "engine/ui/text_field.h"

#include "engine/ui/ui_system.h"

namespace engine::ui {

TextField::TextField() : _label(AddPart<Label>("", "field__text")), _caretMark(AddPart("field__caret")) {
    SetBaseType("TextField");
    SetStyle(Prop::Overflow, Keyword::Scroll);
    _label->SetRichText(false);
    _caretMark->SetVisible(false);
    OnPointerDown(this, &TextField::Press);
}

void TextField::ReadAttributes(Attributes& attributes) {
    SetPlaceholder(attributes.Text("placeholder").value_or(""));
    SetMasked(attributes.Bool("password").value_or(false));
    // A negative length becomes 0 here, as it would turn into a huge limit when converted to the
    // unsigned `_maxLength`. The limit applies to `Type` and not to `SetValue`.
    if (const auto length = attributes.Int("max-length")) _maxLength = std::max(*length, 0);
    SetValue(attributes.Text("value").value_or(""));
}

void TextField::SetValue(std::string_view value) {
    // The copy matters when `value` is a view into `_value` itself, which `Replace` is about to
    // overwrite.
    if (value != _value) Replace(0, _value.size(), std::string(value));
}

void TextField::SetPlaceholder(std::string_view placeholder) {
    _placeholder = placeholder;
    Redraw();
}

void TextField::SetMasked(bool masked) {
    _masked = masked;
    Redraw();
}

void TextField::Focus() {
    UISystem::Get().SetFocus(this);
    _blinkTime = 0;
    StartTicking();
}

// The limit counts characters, not bytes: with 255 of 256 used, "ab" adds only "a". Skipped
// control characters take up no room. The text goes in with one `Replace`, so a paste raises the
// events once.
void TextField::Type(std::string_view text) {
    std::string accepted;
    std::size_t length = CountCharacters(_value);
    for (std::size_t i = 0; i < text.size() && length < _maxLength; i = NextCharacter(text, i)) {
        // Without the cast, the bytes of a multi-byte character could be negative and pass for
        // control characters.
        if (static_cast<unsigned char>(text[i]) < ' ' || text[i] == '\x7f') continue;
        accepted += text.substr(i, NextCharacter(text, i) - i);
        ++length;
    }
    Replace(_caret, _caret, accepted);
}

void TextField::Edit(EditKey key) {
    _blinkTime = 0;
    switch (key) {
        case EditKey::Backspace: return Replace(PreviousCharacter(_value, _caret), _caret, "");
        case EditKey::Delete: return Replace(_caret, NextCharacter(_value, _caret), "");
        case EditKey::Left: _caret = PreviousCharacter(_value, _caret); return;
        case EditKey::Right: _caret = NextCharacter(_value, _caret); return;
        case EditKey::Home: _caret = 0; return;
        case EditKey::End: _caret = _value.size(); return;
        // The focus is given up before the event, so a handler of `Submitted` can focus this or
        // another field and have it last.
        case EditKey::Enter: UISystem::Get().SetFocus(nullptr); return Submitted.Raise();
    }
}

// Needs `from` <= `to`. The caret ends up behind the inserted text, and the events come last, so
// handlers see the finished state. When nothing is removed or inserted, no event is raised.
void TextField::Replace(std::size_t from, std::size_t to, std::string_view text) {
    if (from == to && text.empty()) return;
    _value.replace(from, to - from, text);
    _caret = from + text.size();
    _blinkTime = 0;
    Redraw();
    const std::string value = _value;  // A handler may set another.
    Changed.Raise(value);
    RaiseChange();
}

std::string TextField::Displayed(std::string_view text) const {
    if (!_masked) return std::string(text);
    std::string dots;
    for (std::size_t i = CountCharacters(text); i > 0; --i) dots += "•";
    return dots;
}

void TextField::Redraw() {
    _label->SetText(_value.empty() ? _placeholder : Displayed(_value));
    _label->EnableClass("field__placeholder", _value.empty());
}

// Cuts the value first and masks it afterwards, because a byte offset into the value does not fit
// the string of dots.
float TextField::WidthUpTo(std::size_t index) {
    const ComputedStyle& style = _label->ResolvedStyle();
    return TextWidth(Displayed(_value.substr(0, index)), style.Number(Prop::FontSize),
                     style.Is(Prop::FontWeight, Keyword::Black));
}

void TextField::Press(PointerEvent& event) {
    Focus();
    const float x = event.position.x - _label->WorldRect().x;
    _caret = 0;
    // Steps on while the middle of the next character lies left of the press. For a character from
    // 10 to 20, a press at 14 gives 30 < 28 and stays before it; at 16, 30 < 32 moves past it.
    while (_caret < _value.size() && WidthUpTo(_caret) + WidthUpTo(NextCharacter(_value, _caret)) < 2 * x) {
        _caret = NextCharacter(_value, _caret);
    }
}

// The tick that finds the focus gone still runs to the end, so it hides the caret and scrolls back
// to the start before its false ends the ticking.
bool TextField::Tick(float seconds) {
    if (HasState(State::Focus) && !(IsShown() && IsEnabled())) UISystem::Get().SetFocus(nullptr);
    const bool focused = HasState(State::Focus);
    const float caretX = focused ? WidthUpTo(_caret) : 0;
    const float room = std::max(InnerBox().width, 0.0f);
    // Scrolls no further than needed to keep the caret in view. With 300 of text, room for 100 and
    // the caret at 250, a scroll of 0 becomes 150. If the text then shrinks to 120 with the caret
    // at its end, the scroll falls to 20, leaving no gap on the right. `room` is never negative,
    // so the bounds of the clamp stay in order.
    _scroll = std::clamp(std::min(_scroll, std::max(WidthUpTo(_value.size()) - room, 0.0f)), caretX - room, caretX);
    _label->SetTranslate({-_scroll, 0});
    _caretMark->SetTranslate({caretX - _scroll, 0});
    _blinkTime += seconds;
    // Shown for the first 0.6 of each second; edits reset the time, so the caret doesn't vanish
    // while someone types.
    _caretMark->SetVisible(focused && std::fmod(_blinkTime, 1.0f) < 0.6f);
    return focused;
}

}  // namespace engine::ui
