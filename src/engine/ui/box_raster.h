#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "engine/render/canvas.h"

namespace engine::ui {

/// How a box looks, in whole screen pixels. Colours are 0xRRGGBBAA.
struct BoxLook {
    struct Shadow {
        int x = 0;
        int y = 0;
        int blur = 0;
        std::uint32_t color = 0;

        /// How far it reaches from the edge that casts it.
        int Reach() const;
        auto operator<=>(const Shadow&) const = default;
    };

    int width = 0;
    int height = 0;
    std::array<int, 4> radii{};    ///< Clockwise from the top left.
    std::array<int, 4> borders{};  ///< Clockwise from the top.
    std::uint32_t topColor = 0;
    std::uint32_t bottomColor = 0;
    std::uint32_t borderColor = 0;
    Shadow shadow;
    Shadow inset;

    auto operator<=>(const BoxLook&) const = default;
};

/// The bitmap is larger than the box by its shadow's reach on every side.
Bitmap RasteriseBox(const BoxLook& look);

}  // namespace engine::ui
