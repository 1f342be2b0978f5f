/*
 * Converts an SDL surface from its own pixel format and pitch to tightly packed 32-bit ARGB
 * pixels, then frees the surface.
 */
#include "engine/render/surface.h"

#include <SDL.h>

namespace engine {

Bitmap TakeSurface(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace engine
