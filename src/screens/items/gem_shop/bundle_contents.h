#pragma once

namespace engine::ui {
class Element;
}

namespace game {

class IAPLot;

/// Lists what the lot grants in the panel's "contents", if it has one, so that no layout has to repeat the rewards.
void ShowBundleContents(engine::ui::Element& panel, const IAPLot& lot);

}  // namespace game
