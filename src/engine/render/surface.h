#pragma once

#include "engine/render/canvas.h"

namespace engine {

/// Copies and frees a surface that SDL made. Null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace engine
