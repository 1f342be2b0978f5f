/*
 * Edits one command line from input events, hands it to the console on Return, and draws it with
 * the output over the upper half of the canvas.
 */
#include "engine/desktop/console_view.h"

#include "engine/core/console.h"
#include "engine/input/input.h"
#include "engine/render/font.h"

namespace engine {

bool ConsoleView::Take(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (!Console::Instance || (event.kind != Text && event.kind != KeyDown)) return false;
    // The key can arrive both as KeyDown and as Text. Only Text toggles, so one stroke does not
    // open and close at once, and both are taken so that the character never enters the line.
    if (event.text == "`") {
        if (event.kind == Text) _open = !_open;
        return true;
    }
    if (!_open) return false;
    if (event.kind == Text) {
        _line += event.text;
    } else if (event.text == "Backspace" && !_line.empty()) {
        _line.pop_back();
    } else if (event.text == "Return") {
        Console::Instance->Execute(std::exchange(_line, {}));
    }
    return true;
}

void ConsoleView::Draw(Canvas& canvas) const {
    if (!_open) return;
    const Font& font = Font::Get(FontWeight::Bold, 18);
    float bottom = canvas.Size().y / 2;
    canvas.Fill({0, 0, canvas.Size().x, bottom + 8}, {0, 0, 0, 0.85f});
    const auto write = [&](const std::string& text, Color color) {
        bottom -= font.LineHeight();
        canvas.Draw(Texture(font.Render(text, color)), Affine{.origin = {8, bottom}});
    };
    write("> " + _line + "_", Color::Hex(0xf08a3c));
    const auto& output = Console::Instance->Output();
    // Newest output first, climbing from the prompt until the top edge is reached.
    for (auto line = output.rbegin(); line != output.rend() && bottom > 0; ++line) write(*line, {});
}

}  // namespace engine
