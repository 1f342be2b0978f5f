#include "engine/render/camera.h"
#include "engine/render/canvas.h"

namespace engine {

void PostEffects::Apply(Canvas& canvas) const {
    if (*this == PostEffects{}) return;

    std::array<int, 256> tone;
    for (int level = 0; level < 256; ++level) {
        tone[level] = RoundToInt((level * std::exp2(exposure) - 128) * (1 + contrast / 100) + 128);
    }
    const int vividness = RoundToInt((1 + saturation / 100) * 256);

    const Bitmap plain = canvas.ReadPixels();
    Bitmap graded(plain.width, plain.height);
    // Red and blue slide apart towards the sides of the picture.
    const int fringe = RoundToInt(Clamp01(chromaticAberration) * 0.02f * 65536);
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            const int shift = (x - plain.width / 2) * fringe / 65536;
            const int red = tone[plain.At(Clamp(x + shift, 0, plain.width - 1), y) >> 16 & 255];
            const int green = tone[plain.At(x, y) >> 8 & 255];
            const int blue = tone[plain.At(x - shift, y) & 255];
            const int grey = (red * 54 + green * 183 + blue * 19) / 256;
            const auto channel = [&](int level) { return Clamp(grey + (level - grey) * vividness / 256, 0, 255); };
            graded.At(x, y) = 0xff000000 | channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    }
    canvas.WritePixels(graded);
}

}  // namespace engine
