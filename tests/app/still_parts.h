#pragma once

#include <vector>

#include "engine/render/canvas.h"

namespace game {

/// The parts of a screen that hold still while the game plays, found from pictures of it a moment apart, so that a
/// picture of the same screen drawn another way can be compared with them where timing cannot tell the two apart.
class StillParts {
public:
    /// The first picture is the reference. A block in which any other differs from it moves.
    explicit StillParts(const std::vector<engine::Bitmap>& pictures);

    /// From 0 to 1.
    double Share() const;
    /// The root mean square of the channel differences from the reference over the still blocks, from 0 to 1.
    double Distance(const engine::Bitmap& other) const;

private:
    static constexpr int Block = 32;

    bool Moves(int x, int y) const { return _moving[y / Block * _columns + x / Block]; }

    engine::Bitmap _reference;
    int _columns;
    std::vector<bool> _moving;
};

}  // namespace game
