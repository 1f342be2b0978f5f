/*
 * Draws a titled message with an OK button into a bitmap, shows it in a window of exactly that
 * size, and blocks until an event dismisses it. Draw lays out the text and returns the picture
 * with the button's place. Present copies the picture to the window, and Dismisses tests each
 * event against the button. Since window and picture share their coordinates, mouse positions need
 * no conversion.
 */
#include "engine/desktop/message_box.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/font.h"

namespace engine {
namespace {

constexpr int Width = 640, Margin = 32, Gap = 20, ButtonWidth = 160, ButtonHeight = 56;
const Color Background = Color::Hex(0x2b1d2a), Heading = Color::Hex(0xffd27a), Ink = Color::Hex(0xffffff),
            ButtonFill = Color::Hex(0xf08c2e);

/// Breaks the text at spaces into lines that fit the width; a word longer than that has a line of its own.
std::vector<std::string> Wrap(const Font& font, const std::string& text, float width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further space, find gives npos and min turns it into the text's end; start
        // then passes the size and the loop stops. An empty text gives no lines.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        // If "a bb" fits and "a bb ccc" does not, "a bb" is stored and "ccc" begins the next line.
        // The test for an empty line keeps a first word that is too long from storing a blank line
        // before it.
        if (!line.empty() && font.Measure(longer) > width) {
            lines.push_back(std::exchange(line, word));
        } else {
            line = longer;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

/// The box's picture, and where its button lies.
struct Face {
    Bitmap picture;
    Rect button;
};

Face Draw(const std::string& title, const std::string& text) {
    const Font& headingFont = Font::Get(FontWeight::Black, 28);
    const Font& font = Font::Get(FontWeight::Bold, 22);
    const std::vector<std::string> lines = Wrap(font, text, Width - 2 * Margin);
    const float top = Margin + headingFont.LineHeight() + Gap;
    // Rounded so that lines lie a whole number of pixels apart: a line height of 26 gives 31.2,
    // hence 31.
    const float lineStep = std::round(font.LineHeight() * 1.2f);
    const float buttonTop = top + static_cast<float>(lines.size()) * lineStep + Gap;
    // Centred across the box: (640 - 160) / 2 puts its left edge at 240.
    const Rect button{(Width - ButtonWidth) / 2.f, buttonTop, ButtonWidth, ButtonHeight};

    // The height follows from the number of lines, so the layout has to be worked out before the
    // canvas is made.
    Canvas canvas(Width, ToInt(button.Max().y) + Margin);
    canvas.Fill(Rect::Between({}, canvas.Size()), Background);
    const auto write = [&canvas](const Font& face, const std::string& line, Color color, float x, float y) {
        const Texture texture(face.Render(line, color));
        canvas.Draw(texture, Rect{x, y, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())});
    };
    write(headingFont, title, Heading, Margin, Margin);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        write(font, lines[i], Ink, Margin, top + static_cast<float>(i) * lineStep);
    }
    canvas.Fill(button, ButtonFill);
    write(font, "OK", Ink, button.Center().x - font.Measure("OK") / 2, button.Center().y - font.LineHeight() / 2);
    return {canvas.ReadPixels(), button};
}

void Present(SDL_Window* window, const Bitmap& picture) {
    // Fetched for each showing, since SDL may replace a window's surface; without one the picture
    // is skipped.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    // The picture has four bytes to a pixel and no padding between rows, while the surface brings
    // its own format and pitch.
    SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), picture.width * 4,
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(window);
}

bool Dismisses(const SDL_Event& event, const Rect& button) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
        }
        case SDL_MOUSEBUTTONUP:
            // Only the release counts, wherever the press began, and any mouse button will do.
            return button.Contains({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        default: return false;
    }
}

}  // namespace

bool ShowMessageBox(const std::string& title, const std::string& text) {
    // Without a display SDL falls back on a driver that shows nothing, as the ones that are asked for to run without a
    // screen do; a box there would wait for ever on a click that cannot come, so the terminal has to do.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    SDL_Window* window = nullptr;
    if (driver != "offscreen" && driver != "dummy") {
        try {
            // Drawn before the window is made, so that a failure here leaves window null and the
            // function answers false.
            const Face face = Draw(title, text);
            window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, face.picture.width,
                                      face.picture.height, 0);
            if (window) Present(window, face.picture);
            // A null window ends the loop before it waits for an event.
            for (SDL_Event event; window && SDL_WaitEvent(&event) && !Dismisses(event, face.button);) {
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    // The window may have lost its contents while it was covered, and nothing else
                    // redraws them.
                    Present(window, face.picture);
                }
            }
        } catch (const std::exception&) {
            // Without its typeface the box cannot be drawn.
        }
    }
    const bool shown = window != nullptr;
    if (window) SDL_DestroyWindow(window);
    // Pairs with the successful SDL_InitSubSystem above; SDL counts these calls, so video that was
    // already in use elsewhere stays up.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace engine
