/*
 * Finds the blocks in which a series of pictures never changes, and measures how far another
 * picture is from the first on those alone. The constructor settles which blocks move; Share and
 * Distance only read that.
 */
#include "app/still_parts.h"

#include <cmath>
#include <stdexcept>

namespace game {

// One differing pixel marks its whole block as moving. A single picture leaves everything still;
// an empty list throws std::out_of_range.
StillParts::StillParts(const std::vector<engine::Bitmap>& pictures)
    : _reference(pictures.at(0)),
      _columns((_reference.width + Block - 1) / Block),
      _moving(static_cast<std::size_t>(_columns) * ((_reference.height + Block - 1) / Block)) {
    for (const engine::Bitmap& picture : pictures) {
        for (int y = 0; y < _reference.height; ++y) {
            for (int x = 0; x < _reference.width; ++x) {
                if (picture.At(x, y) != _reference.At(x, y)) _moving[y / Block * _columns + x / Block] = true;
            }
        }
    }
}

double StillParts::Share() const {
    std::size_t still = 0;
    for (int y = 0; y < _reference.height; ++y) {
        for (int x = 0; x < _reference.width; ++x) still += !Moves(x, y);
    }
    return static_cast<double>(still) / _reference.pixels.size();
}

// Root mean square over the colour channels of still pixels, from 0 to 1: black against white in
// 1% of them gives 0.1.
double StillParts::Distance(const engine::Bitmap& other) const {
    if (other.width != _reference.width || other.height != _reference.height) {
        throw std::invalid_argument("The pictures differ in size");
    }
    double sum = 0;
    std::size_t channels = 0;
    for (int y = 0; y < _reference.height; ++y) {
        for (int x = 0; x < _reference.width; ++x) {
            if (Moves(x, y)) continue;
            for (const int shift : {16, 8, 0}) {
                const int difference = static_cast<int>(other.At(x, y) >> shift & 255) -
                                       static_cast<int>(_reference.At(x, y) >> shift & 255);
                sum += difference * difference;
            }
            channels += 3;
        }
    }
    // Dividing zero by zero would return NaN.
    if (channels == 0) throw std::logic_error("Nothing holds still to compare");
    return std::sqrt(sum / channels) / 255;
}

}  // namespace game
