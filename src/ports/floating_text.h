#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/core/published.h"

namespace engine {
class GameObject;
}

namespace game {

struct AttackResult;

/// Short texts that rise from a world object and fade: damage numbers and brief messages.
class IFloatingText : public engine::Published<IFloatingText> {
public:
    virtual ~IFloatingText() = default;
    /// Damage numbers have the font size 18.
    virtual void Show(engine::Color color, const std::string& text, const engine::GameObject& over, engine::Vec2 offset,
                      float fontSize) = 0;
    /// `incoming` marks a hit on the hero.
    virtual void Show(const AttackResult& result, const engine::GameObject& over, engine::Vec2 offset,
                      bool incoming) = 0;
};

}  // namespace game
