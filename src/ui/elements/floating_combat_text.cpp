/*
 * Turns combat results and messages into texts over a world object. Both `Show` overloads end in
 * `ShowText`, which takes a `FloatingText` from the pool and sets it up; from then on the text
 * animates itself and returns to the pool on its own.
 */
#include "ui/elements/floating_combat_text.h"

#include "hero/damage/attack_result.h"
#include "ui/elements/floating_text.h"

namespace game {
namespace {

constexpr float DamageFontSize = 18;
/// A critical hit stands out by its size as well as its colour.
constexpr float CritFontScale = 1.3f;
constexpr engine::Color IncomingColor{1, 0.22f, 0.3f};
/// Red letters would sink into a red scene behind a dark outline alone, so they get a cream ring inside it.
constexpr engine::Color RedRim = engine::Color::Hex(0xf6ead2);
// Fully transparent, which `FloatingText` takes as no ring.
constexpr engine::Color NoRim = engine::Color{}.WithAlpha(0);

engine::Color ColorOf(HitResult result) {
    switch (result) {
        case HitResult::Hit: return {1, 1, 1};
        case HitResult::Crit: return engine::Color::Hex(0xf0282d);
        case HitResult::Miss: return engine::Color::Rgb(255, 235, 4);
    }
    // Reached only by a value outside the three cases, as each of them returns.
    throw std::out_of_range("Unknown hit result");
}

void ShowText(engine::Color color, engine::Color rim, const std::string& text, const engine::GameObject& over,
              engine::Vec2 offset, float fontSize) {
    // The object is reused, so its position and text are both set afresh. The offset comes after
    // the position because it is added to where the object stands; the other way round,
    // `SetPosition` would overwrite it.
    FloatingText& floating = *ObjectPoolFactory::GetPool<FloatingText>().GetObject();
    floating.SetPosition(over.Position());
    floating.SetText(text, fontSize, color, rim);
    floating.SetOffset(offset);
}

}  // namespace

void FloatingCombatText::Show(engine::Color color, const std::string& text, const engine::GameObject& over,
                              engine::Vec2 offset, float fontSize) {
    ShowText(color, NoRim, text, over, offset, fontSize);
}

void FloatingCombatText::Show(const AttackResult& result, const engine::GameObject& over, engine::Vec2 offset,
                              bool incoming) {
    const bool crit = result.Result == HitResult::Crit;
    // Damage is shown as a whole number. Under the default rounding mode halves go to the even
    // neighbour: 12.5 shows as 12 and 13.5 as 14.
    const std::string text =
        result.Result == HitResult::Miss ? "Miss!" : std::to_string(engine::ToInt64(std::nearbyint(result.Damage)));
    // A critical hit comes to 18 * 1.3 = 23.4.
    const float size = crit ? DamageFontSize * CritFontScale : DamageFontSize;
    // Incoming results share one colour and rim, so here a critical hit differs only by its size
    // and a miss by its word.
    if (incoming) return ShowText(IncomingColor, RedRim, text, over, offset, size);
    ShowText(ColorOf(result.Result), crit ? RedRim : NoRim, text, over, offset, size);
}

}  // namespace game
