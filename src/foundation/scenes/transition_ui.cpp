/*
 * Both fades come down to switching one class, "show", on the document's "crossFade" element,
 * looked up anew on each call.
 */
#include "foundation/scenes/transition_ui.h"

#include "engine/ui/ui_document.h"

namespace game {

namespace {

void ShowCover(const TransitionUI& overlay, bool show) {
    overlay.RequireComponent<engine::ui::UIDocument>().Root()->Require("crossFade")->EnableClass("show", show);
}

}  // namespace

void TransitionUI::FadeIn() {
    ShowCover(*this, true);
}

void TransitionUI::FadeOut() {
    ShowCover(*this, false);
}

}  // namespace game
