#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine {

class Texture;

/// One line of plain, outlined text centred on its object. It stays upright and readable when the object is mirrored.
class WorldText : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas, const View& view) override;
    /// Where the text and its plate lie in the world, whether or not it has been drawn; empty without a text.
    Rect Bounds() const;

    std::string text;
    /// The type size in world units.
    float fontSize = 0.4f;
    /// Sets it on a dark plate, for a name that must be read against any scenery.
    bool plate = false;
    /// A ring of this colour between the letters and their dark outline, for a coloured number that must be read
    /// against any scenery, its own colour included. None while transparent.
    Color rim = Color{}.WithAlpha(0);

private:
    std::shared_ptr<Texture> _texture;
    std::string _drawnText;
    int _drawnSize = 0;
    /// The colours that the texture was drawn in, whose alpha is left to the tint.
    Color _drawnColor, _drawnRim;
};

}  // namespace engine
