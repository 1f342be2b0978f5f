#pragma once

#include <string>

#include "engine/core/maths.h"

namespace engine {
class GameObject;
}

namespace game {

struct AttackResult;

/// Short texts that rise from a world object and fade: damage numbers and brief messages.
class FloatingCombatText {
public:
    /// Damage numbers have the font size 18.
    static void Show(engine::Color color, const std::string& text, const engine::GameObject& over, engine::Vec2 offset,
                     float fontSize);
    /// `incoming` marks a hit on the hero.
    static void Show(const AttackResult& result, const engine::GameObject& over, engine::Vec2 offset, bool incoming);
};

}  // namespace game
