#include "world/enemies/healthbar_ui.h"

#include "engine/ui/ui.h"
#include "world/layout_check.h"

namespace game {

using namespace engine;

void HealthbarUI::Describe(Fields& f) {
    Component::Describe(f);
    f("transformToFollow", transformToFollow);
    f("alwaysShow", alwaysShow);
    f("fixedPosition", fixedPosition);
    f("entityName", entityName);
}

void HealthbarUI::Validate(Problems& problems) {
    RequireElements(*this, problems, {"Container", "Bar"});
}

void HealthbarUI::Awake() {
    ui::Element* root = RequireComponent<ui::UIDocument>().Root();
    _healthBarContainer = root->Require("Container");
    _healthBar = root->Q("Bar");
    ChangeVisibility(alwaysShow);
}

void HealthbarUI::Start() {
    auto* name = RequireComponent<ui::UIDocument>().Root()->Q<ui::Label>();
    if (name && !entityName.empty()) name->SetText(entityName);
    if (alwaysShow) ChangeVisibility(true);
}

void HealthbarUI::LateUpdate() {
    if (_isShown && !fixedPosition) SetPosition();
}

void HealthbarUI::SetPosition() {
    if (!transformToFollow) return;
    const Vec2 point = ui::WorldToPanel(transformToFollow->Position());
    _healthBarContainer->SetTranslate({point.x - _healthBarContainer->Size().x / 2, point.y});
}

void HealthbarUI::SetHealth(float percent) {
    if (!_healthBar) return;
    percent = std::max(0.f, percent);
    _healthBar->SetWidthPercent(percent * 100);
    ChangeVisibility(percent > 0 || alwaysShow);
}

void HealthbarUI::ChangeVisibility(bool shown) {
    _isShown = shown;
    if (_healthBarContainer) _healthBarContainer->SetVisible(shown);
}

}  // namespace game
