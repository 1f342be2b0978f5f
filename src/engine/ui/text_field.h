#pragma once

#include "engine/ui/label.h"

namespace engine::ui {

/// One line of text to type in. A press gives it the keyboard, until a press elsewhere, Enter or its hiding.
class TextField : public Element {
public:
    TextField();

    /// Also raised when code sets another value.
    Event<const std::string&> Changed;
    Event<> Submitted;

    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value);
    void SetPlaceholder(std::string_view placeholder);
    /// Shows a dot for each character.
    void SetMasked(bool masked);
    void Focus();

    /// Inserts typed or pasted text at the caret, without its control characters and as far as there is room.
    void Type(std::string_view text);
    void Edit(EditKey key);

    void ReadAttributes(Attributes& attributes) override;

private:
    std::string Displayed(std::string_view text) const;
    float WidthUpTo(std::size_t index);
    void Press(PointerEvent& event);
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    void Redraw();
    bool Tick(float seconds) override;

    Label* _label;
    Element* _caretMark;
    std::string _value;
    std::string _placeholder;
    bool _masked = false;
    std::size_t _maxLength = 256;
    std::size_t _caret = 0;  ///< In bytes.
    float _scroll = 0;
    float _blinkTime = 0;
};

}  // namespace engine::ui
