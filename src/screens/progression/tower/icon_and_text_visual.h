#pragma once

#include <string>

#include "engine/ui/ui.h"

namespace game {

/// An icon followed by a text.
class IconAndTextVisual : public engine::ui::Element {
public:
    IconAndTextVisual(std::string_view classes, std::string_view iconClasses, std::string_view textClasses,
                      const std::string& text = {});

    engine::ui::Element* const Icon;
    engine::ui::Label* const Text;
};

/// Adds a reward's picture and amount, styled by the class `block` and its "__icon" and "__text".
void AddRewardEntry(engine::ui::Element& list, const std::string& block, const engine::Sprite* icon, float amount);

/// The whole part of a number, in the compact format.
std::string WholeNumberText(float number);

}  // namespace game
