/*
 * Drives a health bar in a UI document: SetHealth sets the width and decides whether the bar
 * shows, and LateUpdate moves a shown bar after its target unless its position is fixed.
 */
#include "world/enemies/healthbar_ui.h"

#include "engine/ui/ui.h"
#include "world/layout_check.h"

namespace game {

void HealthbarUI::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("transformToFollow", transformToFollow);
    fields("alwaysShow", alwaysShow);
    fields("fixedPosition", fixedPosition);
    fields("entityName", entityName);
}

void HealthbarUI::Validate(engine::Problems& problems) {
    RequireElements(*this, problems, {"Container", "Bar"});
}

void HealthbarUI::Awake() {
    engine::ui::Element* root = RequireComponent<engine::ui::UIDocument>().Root();
    _healthBarContainer = root->Require("Container");
    // Q is used here because SetHealth copes with a missing bar.
    _healthBar = root->Q("Bar");
    ChangeVisibility(alwaysShow);
}

void HealthbarUI::Start() {
    auto* name = RequireComponent<engine::ui::UIDocument>().Root()->Q<engine::ui::Label>();
    if (name && !entityName.empty()) name->SetText(entityName);
    if (alwaysShow) ChangeVisibility(true);
}

void HealthbarUI::LateUpdate() {
    if (_isShown && !fixedPosition) SetPosition();
}

void HealthbarUI::SetPosition() {
    if (!transformToFollow) return;
    const engine::Vec2 point = engine::ui::WorldToPanel(transformToFollow->Position());
    // Centres the container on the point: at x 300 with a width of 80, its left edge goes to 260.
    _healthBarContainer->SetTranslate({point.x - _healthBarContainer->Size().x / 2, point.y});
}

void HealthbarUI::SetHealth(float percent) {
    if (!_healthBar) return;
    // Only the lower end is clamped, so callers must keep the value from passing 1.
    percent = std::max(0.f, percent);
    _healthBar->SetWidthPercent(percent * 100);
    ChangeVisibility(percent > 0 || alwaysShow);
}

void HealthbarUI::ChangeVisibility(bool shown) {
    _isShown = shown;
    if (_healthBarContainer) _healthBarContainer->SetVisible(shown);
}

}  // namespace game
