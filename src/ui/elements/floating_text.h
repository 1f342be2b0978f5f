#pragma once

#include "foundation/pools/object_pool.h"

namespace engine {
class WorldText;
}

namespace game {

/// A pooled world text that pops up, rises, fades and goes back to its pool.
class FloatingText : public Poolable {
public:
    void Describe(engine::Fields& fields) override;
    /// A `rim` that is not transparent rings the letters, inside their dark outline.
    void SetText(const std::string& text, float fontSize, engine::Color color, engine::Color rim);
    void SetOffset(engine::Vec2 offset);

private:
    void OnEnable() override { _age = 0; }
    void Update() override;
    void Animate();

    float _seconds = 1;
    /// How far it rises, in tiles.
    float _rise = 1;
    /// The height in tiles of one point of font size.
    float _tilesPerPoint = 0.03f;
    engine::Handle<engine::WorldText> _text;
    float _age = 0;
};

}  // namespace game
