/*
 * Moves the root of a document to the panel point that matches a world position. One placement
 * happens at the end of the first frame, and further ones follow from `LateUpdate` while
 * `followTransform` is set.
 */
#include "ui/elements/attach_ui_to_transform.h"

#include "engine/ui/panel.h"
#include "engine/ui/ui_document.h"

namespace game {

void AttachUiToTransform::Describe(engine::Fields& fields) {
    fields("target", target);
    fields("followTransform", followTransform);
}

void AttachUiToTransform::Start() {
    StartRoutine(PlaceAtEndOfFrame());
}

engine::Routine AttachUiToTransform::PlaceAtEndOfFrame() {
    co_await engine::EndOfFrame();
    SetPosition();
}

void AttachUiToTransform::LateUpdate() {
    if (followTransform) SetPosition();
}

void AttachUiToTransform::SetPosition() {
    // The target is looked up on each call, so one assigned later takes effect at the next
    // placement.
    const engine::Vec2 point = engine::ui::WorldToPanel(target ? target->Position() : Position());
    RequireComponent<engine::ui::UIDocument>().Root()->SetTranslate(point);
}

}  // namespace game
