#pragma once

namespace engine::ui {
class Element;
}

namespace game {

struct OfflineData;

/// Fills the menu's account of what the hero does, and earns in an hour, while the player is away.
void DrawOfflineRates(engine::ui::Element& root, const OfflineData& data);

}  // namespace game
