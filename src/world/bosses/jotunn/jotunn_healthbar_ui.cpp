/*
 * Ties three elements of the UI document to health bars and sets their widths from fractions of
 * health.
 */
#include "world/bosses/jotunn/jotunn_healthbar_ui.h"

#include "engine/core/tween.h"
#include "engine/ui/document.h"
#include "engine/ui/ui_document.h"
#include "world/layout_check.h"

namespace game::jotunn {

// A fraction of 0.25 gives 25 percent. Anything below 0 is held at 0, and the empty bar stays in
// view for 3 seconds.
void JotunnHealthbarUI::HealthBar::UpdateHealthBar(float fraction) const {
    if (fraction <= 0) engine::Tween::Delay(_owner, 3, [root = _root] { root->SetDisplay(false); });
    _root->Require("Bar")->SetWidthPercent(std::max(fraction, 0.f) * 100);
}

void JotunnHealthbarUI::Validate(engine::Problems& problems) {
    RequireElements(*this, problems, {"boss-bar", "add-1", "add-2", "Bar"});
}

void JotunnHealthbarUI::Awake() {
    const auto* root = RequireComponent<engine::ui::UIDocument>().Root();
    BossBar = {*this, *root->Require("boss-bar")};
    LeftBar = {*this, *root->Require("add-1")};
    RightBar = {*this, *root->Require("add-2")};
}

}  // namespace game::jotunn
