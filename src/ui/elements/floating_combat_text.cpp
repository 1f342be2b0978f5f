#include "ui/elements/floating_combat_text.h"

#include "hero/damage/attack_result.h"
#include "ui/elements/floating_text.h"

namespace game {
namespace {

constexpr float DamageFontSize = 18;
constexpr engine::Color IncomingColor{1, 0.22f, 0.3f};

engine::Color ColorOf(HitResult result) {
    switch (result) {
        case HitResult::Hit: return {1, 1, 1};
        case HitResult::Crit: return {1, 0, 0};
        case HitResult::Miss: return engine::Color::Rgb(255, 235, 4);
    }
    throw std::out_of_range("Unknown hit result");
}

}  // namespace

void FloatingCombatText::Show(engine::Color color, const std::string& text, const engine::GameObject& over,
                              engine::Vec2 offset, float fontSize) {
    FloatingText& floating = *ObjectPoolFactory::GetPool<FloatingText>().GetObject();
    floating.SetPosition(over.Position());
    floating.SetText(text, fontSize, color);
    floating.SetOffset(offset);
}

void FloatingCombatText::Show(const AttackResult& result, const engine::GameObject& over, engine::Vec2 offset,
                              bool incoming) {
    const engine::Color color = ColorOf(result.Result);
    const std::string text =
        result.Result == HitResult::Miss ? "Miss!" : std::to_string(engine::ToInt64(std::nearbyint(result.Damage)));
    Show(incoming ? IncomingColor : color, text, over, offset, DamageFontSize);
}

}  // namespace game
