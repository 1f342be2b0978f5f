/*
 * Shows the panel of a fallen hero above a world position and keeps it within the screen. `Awake`
 * finds the container that the other methods use, and the button both revives the hero and hides
 * the panel.
 */
#include "ui/elements/death_ui.h"

#include "engine/ui/panel.h"
#include "engine/ui/ui_document.h"
#include "hero/hero_service.h"

namespace game {

void DeathUI::Awake() {
    _container = RequireComponent<engine::ui::UIDocument>().Root()->Require("Container");
    _container->Require("RessurectButton")->OnClick(this, &DeathUI::Resurrect);
}

void DeathUI::ShowAtPosition(engine::Vec2 worldPosition) {
    constexpr float EdgeGap = 10;
    constexpr float HeightAboveHero = 50;
    _container->SetVisible(true);
    const engine::Vec2 size = _container->Size();
    const engine::Vec2 panel = engine::ui::PanelSize();
    // Centres the panel above the point: a panel of 200 by 100 for a hero at (500, 400) gets its
    // corner at (400, 250).
    engine::Vec2 corner = engine::ui::WorldToPanel(worldPosition) - engine::Vec2{size.x / 2, size.y + HeightAboveHero};
    // Only a panel that sticks out is moved, and then to the gap: -20 becomes 10, while 5 stays 5.
    if (corner.x < 0) corner.x = EdgeGap;
    if (corner.x + size.x > panel.x) corner.x = panel.x - size.x - EdgeGap;
    if (corner.y < 0) corner.y = EdgeGap;
    // A scene entered while dead shows the panel before the camera has found the hero.
    if (corner.y + size.y > panel.y) corner.y = (panel.y - size.y) / 2;
    _container->SetTranslate(corner);
}

void DeathUI::Hide() {
    _container->SetVisible(false);
}

bool DeathUI::IsShown() {
    // The container is null until `Awake`, which counts as not shown.
    return _container && _container->IsShown();
}

void DeathUI::Resurrect() {
    HeroService::Instance->Resurrect();
    Hide();
}

}  // namespace game
