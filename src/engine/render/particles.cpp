/*
 * Draws specks whose place, size and fade are worked out in each frame from a seed and an age.
 * Playing a burst stores just its time, origin and seed, while the steady stream stores nothing
 * and derives its living specks from the clock. Both end in the same routine for one speck.
 */
#include "engine/render/particles.h"

#include "engine/core/frame_time.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Draws from -1 to 1 that depend only on the seed, so a speck needs no state: its place follows from its age.
class Scatter {
public:
    explicit Scatter(unsigned seed) : _bits(seed) {}
    float Next() {
        _bits = _bits * 747796405u + 2891336453u;
        const unsigned mixed = ((_bits >> ((_bits >> 28) + 4)) ^ _bits) * 277803737u;
        // The upper 24 bits fit a float exactly, so the result runs from -1 to just below 1.
        return static_cast<float>((mixed ^ mixed >> 22) >> 8) / (1 << 23) - 1;
    }

private:
    unsigned _bits;
};

}  // namespace

void Particles::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("burst", burst);
    fields("rate", rate);
    fields("lifetime", lifetime);
    fields("size", size);
    fields("speed", speed);
    fields("gravity", gravity);
    fields("direction", direction);
    fields("spread", spread);
    fields("area", area);
}

void Particles::Play() {
    std::erase_if(_bursts, [this](const Burst& old) { return Time::Now() - old.time > lifetime; });
    // Seeds lie 1000 apart, so bursts of up to 1000 specks share none.
    _bursts.push_back({Time::Now(), Position(), ++_played * 1000});
}

void Particles::Draw(Canvas& canvas, const View& view) {
    for (const Burst& played : _bursts) {
        const auto age = static_cast<float>(Time::Now() - played.time);
        for (int i = 0; i < burst && age < lifetime; ++i) DrawSpeck(canvas, view, played.origin, played.seed + i, age);
    }
    if (rate <= 0) return;
    // Counts back from the newest speck. At time 10.3 with a rate of 5 that is number 51, aged
    // 0.1; a lifetime of 0.6 also admits 50 and 49, and 48 ends the loop. The number serves as the
    // seed, so a speck keeps its path from frame to frame.
    for (auto born = ToInt64(Time::Now() * rate);; --born) {
        const auto age = static_cast<float>(Time::Now() - static_cast<double>(born) / rate);
        if (age >= lifetime) break;
        DrawSpeck(canvas, view, Position(), static_cast<unsigned>(born), age);
    }
}

void Particles::DrawSpeck(Canvas& canvas, const View& view, Vec2 origin, unsigned seed, float age) const {
    Scatter scatter(seed);
    const float heading = (direction + spread * scatter.Next()) * DegreesToRadians;
    const float flown = speed * (0.75f + scatter.Next() / 4) * age;
    // The order of the draws decides what each one means; a new draw placed before these would
    // move every speck.
    const Vec2 start = origin + Vec2{area.x * scatter.Next(), area.y * scatter.Next()} / 2;
    const Vec2 center =
        view.toCanvas * (start + Vec2{std::cos(heading) * flown, std::sin(heading) * flown - gravity * age * age / 2});

    const float life = age / lifetime, pixels = size * view.pixelsPerUnit;
    // Starts at 0.3 of the alpha, is full after 7% of the life and fades over the last third.
    const Color tint = color.WithAlpha(color.a * Clamp01(std::min(life * 10 + 0.3f, (1 - life) * 3)));
    const float half = pixels * (1 - life / 2) / 2;
    if (!sprite) return canvas.Fill(Rect::Between(center - Vec2{half, half}, center + Vec2{half, half}), tint);
    const Vec2 extent{half, half * sprite->Size().y / sprite->Size().x};
    // Asks for the unshrunk size, so the request does not change as the speck shrinks.
    const auto texture = sprite->TextureAt(CeilToInt(pixels), CeilToInt(pixels * extent.y / extent.x));
    canvas.Draw(*texture, Rect::Between(center - extent, center + extent), {.tint = tint});
}

}  // namespace engine
