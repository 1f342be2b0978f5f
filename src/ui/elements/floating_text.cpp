/*
 * Animates one pooled text through its short life. `OnEnable` resets the age, `SetText` fills in
 * the look, and `Update` ages the text until it hands itself back to the pool.
 */
#include "ui/elements/floating_text.h"

#include "engine/core/frame_time.h"
#include "engine/core/tween.h"
#include "engine/render/world_text.h"

namespace game {

void FloatingText::Describe(engine::Fields& fields) {
    fields("seconds", _seconds);
    fields("rise", _rise);
    fields("tilesPerPoint", _tilesPerPoint);
    fields.Required("text", _text);
}

void FloatingText::SetText(const std::string& text, float fontSize, engine::Color color, engine::Color rim) {
    _text->text = text;
    // With the default scale, size 18 becomes 18 * 0.03 = 0.54 tiles.
    _text->fontSize = fontSize * _tilesPerPoint;
    _text->color = color;
    _text->rim = rim;
    // Sets height and opacity at once, so a reused text does not keep the faded end of its last
    // run until the next `Update`.
    Animate();
}

void FloatingText::SetOffset(engine::Vec2 offset) {
    // Adds to the present position, so repeated calls accumulate.
    GetObject().SetLocalPosition(GetObject().LocalPosition() + offset);
}

void FloatingText::Update() {
    _age += engine::Time::Delta();
    if (_age >= _seconds) return ObjectPoolFactory::GetPool<FloatingText>().ReturnObject(*this);
    Animate();
}

void FloatingText::Animate() {
    constexpr float FadeFrom = 0.6f;
    const float progress = engine::Clamp01(_age / _seconds);
    // The rise slows down: halfway through its life the text has covered 87.5 percent of it.
    _text->GetObject().SetLocalPosition({0, _rise * engine::Eased(engine::Ease::OutCubic, progress)});
    // Opacity falls over the last part of the life: 1 at progress 0.6, 0.5 at 0.8 and 0 at 1.
    _text->SetAlpha(engine::InverseLerp(1, FadeFrom, progress));
}

}  // namespace game
