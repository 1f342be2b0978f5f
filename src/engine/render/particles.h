#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// Short-lived specks that fly, fall, shrink and fade: a burst on `Play`, or a steady stream. They are decoration only
/// and draw nothing from the game's random source.
class Particles : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas, const View& view) override;
    void Play();

    /// Plain squares when there is none.
    Sprite* sprite = nullptr;
    int burst = 8;
    /// Specks a second of the steady stream.
    float rate = 0;
    float lifetime = 0.6f, size = 0.15f, speed = 3, gravity = 9;
    /// The heading in degrees, and how far from it a speck may stray.
    float direction = 90, spread = 60;
    /// The box around the object in which specks start.
    Vec2 area;

private:
    struct Burst {
        double time;
        Vec2 origin;
        unsigned seed;
    };

    void DrawSpeck(Canvas& canvas, const View& view, Vec2 origin, unsigned seed, float age) const;

    std::vector<Burst> _bursts;
    unsigned _played = 0;
};

}  // namespace engine
