#pragma once

#include "engine/core/service.h"
#include "ports/floating_text.h"

namespace game {

/// Short texts that rise from a world object and fade: damage numbers and brief messages, drawn from the pool of
/// `FloatingText`s.
class FloatingCombatText : public engine::Service, public IFloatingText {
public:
    void Show(engine::Color color, const std::string& text, const engine::GameObject& over, engine::Vec2 offset,
              float fontSize) override;
    void Show(const AttackResult& result, const engine::GameObject& over, engine::Vec2 offset, bool incoming) override;
};

}  // namespace game
